/*
 * Builds the shop's pages from the running deal packs, keeps them current and books purchases in
 * the saved values. OnStart binds the controls and, outside the tutorial, shows the first pages;
 * OnFrame then drives the countdown, the fetches and the pager. A fetch or an expired pack leads
 * to RefreshDeals, which rebuilds the pages only when the list differs from packs_. ShowOffer
 * leaves the chosen deal on a popup as a Deal component, and Buy reads it back from there.
 */
#include "frontend/shop/StoreController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/widgets/Image.h"
#include "frontend/SupportItems.h"
#include "frontend/behaviours/btnFX.h"
#include "frontend/shop/CustomScrollRect.h"
#include "frontend/shop/DealPacks.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/RecordHolders.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

namespace {

constexpr int secondsBetweenFetches = 30;

/// True when the game clock has reached `next`, which then moves on.
bool IsDue(int& next, int interval) {
    if (Time::PreciseNow() < next) return false;
    // The next time counts from now and not from the old time, so a long frame causes one call and
    // no burst: with an interval of 1, a frame at 5.7 seconds sets `next` to 6.
    next = static_cast<int>(Time::PreciseNow()) + interval;
    return true;
}

/// Where the page at `index` is after a change of packs. One that is gone gives way to the next that has stayed.
int NewIndex(int index, const std::vector<DealPackDTO>& before, const std::vector<DealPackDTO>& after) {
    // An index past the packs means the page of single items, which follows the last pack. This
    // also ends the recursion when no later pack has stayed.
    if (index >= std::ssize(before)) return static_cast<int>(after.size());
    auto same = std::ranges::find(after, before[index]);
    // A pack whose contents changed no longer compares equal, but under the same name it is still
    // the same page. With A, B, C before and B, C after, index 0 finds no A, moves on to B and
    // gives 0.
    if (same == after.end()) same = std::ranges::find(after, before[index].name, &DealPackDTO::name);
    return same == after.end() ? NewIndex(index + 1, before, after) : static_cast<int>(same - after.begin());
}

void GoBack() {
    const std::string origin = Saved().GetString(SavedKey::shopOrigin);
    if (origin == "main") return Menu::MainMenu();
    if (origin == "tower-select") return Menu::ShowTowerSelect();
    GameUtility::IsTutorialScene() ? Menu::ShowTutorialDifficultySelect() : Menu::ShowDifficultySelect();
}

}  // namespace

void StoreController::Describe(Fields<StoreController>& fields) {
    fields.Inherit<OfferTemplates>()
        .Add("Content", &StoreController::Content)
        .Required()
        .WithChildren()  // the page of single items, which stays last
        .Add("SupportInformation", &StoreController::SupportInformation)
        .Required()
        .Add("ButtonFxOn", &StoreController::ButtonFxOn)
        .Required()
        .With<btnFX>()
        .With<AudioSource>()
        .Add("DealPage", &StoreController::DealPage)
        .Required()
        .Add("StickyIcon", &StoreController::StickyIcon)
        .Required()
        .With<Image>()
        .Add("DealPopup1", &StoreController::DealPopup1)
        .Required()
        .Add("DealPopup2", &StoreController::DealPopup2)
        .Required()
        .Add("DealPopup3", &StoreController::DealPopup3)
        .Required()
        .Action("UpdateDealCountdown", &StoreController::UpdateDealCountdown)
        .NeedsThat("ExitButton, a control in reach that leads back",
                   [](const StoreController& screen) { return CanBePressed(screen, "ExitButton"); })
        .Vital();
}

void StoreController::OnStart() {
    IndexTemplates();
    ShowWallet();
    SetInventory();
    BindPopups();
    BindNavigation();
    for (SceneObject* box : Part("SupportItemsContainer").children()) BindSupportItem(*box);
    // The pager is not arranged in the tutorial, which is why OnFrame leaves early there too.
    if (GameUtility::IsTutorialScene()) return;
    ShowDeals(DealPacks::Running());
    UpdateDealCountdown();
    if (TakeFirstVisit("store-tutorial-1")) ShowHelp("Canvas_Tutorial");
}

void StoreController::OnFrame() {
    if (GameUtility::IsTutorialScene()) return;
    // Happens once, since nothing in this class shows ButtonMore again.
    if (buttonMore->activeSelf() && pager_.IsOnLastPage()) {
        buttonMore->SetActive(false);
        buttonNext->SetActive(Saved().GetString(SavedKey::shopOrigin) != "main");
    }
    if (IsDue(nextCountdownUpdate, 1)) UpdateDealCountdown();
    if (IsDue(nextDealsDownload, secondsBetweenFetches)) FetchDeals();
    pager_.Update();
}

void StoreController::UpdateDealCountdown() {
    bool expired = false;
    for (SceneObject* page : Content->children()) {
        const DealPack* pack = page->GetComponent<DealPack>();
        if (!pack) continue;
        const auto remaining = DealPacks::TimeLeft(pack->dealPackDTO);
        expired |= remaining.count() <= 0;
        SetText(Part(*page, "DealCountdown"), "Ends in: " + DealPacks::FormatCountdown(remaining));
    }
    // Acts only after the loop, because RefreshDeals replaces the very children the loop walks
    // over. It calls back here only after a change of packs, so the two stop once the list stays
    // the same.
    if (!expired) return;
    RefreshDeals();
    FetchDeals();
}

void StoreController::BindPopups() {
    dealPopups = {{1, DealPopup1}, {2, DealPopup2}, {3, DealPopup3}};
    for (const auto& entry : dealPopups) {
        SceneObject& popup = *entry.second;
        SetClick(Part(popup, "BuyButton"), *this, [this, &popup] { Buy(popup); });
        HideOnClick(popup, "ButtonClose", *this);
    }
    HideOnClick(*SupportInformation, "ButtonBox", *this);
}

void StoreController::BindSupportItem(SceneObject& box) {
    const DealDTO& deal = ComponentOf<Deal>(box).deal;
    // Refers to the deal inside the box's own component, which must outlive the click handler.
    // AddDealPage copies its deal instead, because packs_ is replaced on a refresh.
    SetClick(box, *this, [this, &deal] { ShowOffer(deal); });
    SetClick(Part(box, "InfoButton"), *this,
             [this, &box] { SupportItems::ShowInformation(*SupportInformation, TextOf(Part(box, "AbilityTitle"))); });
}

void StoreController::BindNavigation() {
    pager_.scrollRectVertical = &ComponentOf<CustomScrollRect>(Part("MainScrollView"));
    pager_.stickyMenu = &Part("StickyMenu");
    buttonNext = &Part("ButtonNext");
    buttonMore = &Part("ButtonMore");
    BindHelp(*this);
    SetClick(Part("ExitButton"), *this, Menu::MainMenu);
    SetClick(Part("ButtonBack"), *this, GoBack);
    SetClick(*buttonMore, *this, [this] { pager_.PageDown(); });
    SetClick(*buttonNext, *this,
             GameUtility::IsTutorialScene() ? Menu::ShowTutorialSupportSelect : Menu::ShowSupportSelect);
}

void StoreController::FetchDeals() {
    // The answer may arrive after the screen is gone, so the callback holds a Ref and tests it.
    DealPacks::Fetch([shop = Ref<StoreController>(this)] {
        if (shop) shop->RefreshDeals();
    });
}

void StoreController::RefreshDeals() {
    std::vector<DealPackDTO> packs = DealPacks::Running();
    if (packs == packs_) return;  // new pages would lose a press or a drag that is under way
    const float page = pager_.page();
    // The shift must be taken before ShowDeals overwrites packs_. At page 1.2 with packs A and B,
    // of which only B stays, the page in view is 1, its new index 0 and the shift -1; the view
    // goes to 0.2 and keeps its scroll offset.
    const int inView = RoundToInt(page), shift = NewIndex(inView, packs_, packs) - inView;
    ShowDeals(std::move(packs));
    pager_.ShowPage(page + static_cast<float>(shift));
    UpdateDealCountdown();
}

void StoreController::ShowDeals(std::vector<DealPackDTO> packs) {
    packs_ = std::move(packs);
    for (SceneObject* page : Content->ChildrenSnapshot())
        if (page->GetComponent<DealPack>()) Discard(*page);
    for (const DealPackDTO& pack : packs_) AddDealPage(pack);
    // With the old pack pages gone, the first child is the page of single items. Moving it behind
    // the new pages gives it the index packs_.size(), which NewIndex counts on.
    Content->GetChild(0)->SetAsLastSibling();
    pager_.Arrange(*StickyIcon, *this, [this] { ButtonFxOn->GetComponent<btnFX>()->ClickSound(); });
}

void StoreController::AddDealPage(const DealPackDTO& pack) {
    SceneObject& page = Instantiate(*DealPage, Content);
    page.AddComponent<DealPack>().dealPackDTO = pack;
    SetText(Part(page, "DealTitle"), pack.name);
    for (const DealDTO& deal : pack.deals)
        if (CanSell(deal)) SetClick(AddTile(deal, Part(page, "Content")), *this, [this, deal] { ShowOffer(deal); });
}

void StoreController::ShowOffer(const DealDTO& deal) {
    const auto found = dealPopups.find(deal.items.size());
    if (found == dealPopups.end()) return;  // a lent deal, of no items
    SceneObject& popup = *found->second;
    popup.GetOrAddComponent<Deal>().deal = deal;
    SceneObject& rows = Part(popup, "AbilitiesContainer");
    DiscardChildren(rows);
    for (const ItemDTO& item : deal.items) {
        SetClick(Part(AddRow(item, deal.items.size() > 1, rows), "InfoButton"), *this,
                 [this, name = item.name] { SupportItems::ShowInformation(*SupportInformation, name); });
    }
    SetText(Part(popup, "BoxTitle"), deal.name);
    // The worth is the price without the saving: a price of 300 that saves 100 shows 400. The sum
    // is made in 64 bits so that large amounts do not overflow.
    SetText(Part(popup, "WorthAmount"), std::to_string(std::int64_t{deal.price} + deal.save));
    SetNumber(Part(popup, "PriceAmount"), deal.price);
    popup.SetActive(true);
}

void StoreController::Buy(SceneObject& popup) {
    const Deal* offer = popup.GetComponent<Deal>();
    if (!offer) return;
    if (Saved().GetInt(SavedKey::diamond) < offer->deal.price) return ShowNotEnoughDiamonds("ButtonBuy", *this);
    // The lower-case item name is the saved key of its stock, the one SetInventory reads back. The
    // price check has to stay ahead of this loop, as nothing here is rolled back.
    for (const ItemDTO& item : offer->deal.items) Saved().AddInt(ToLower(item.name), item.qty);
    BookDiamonds(-offer->deal.price);
    ButtonFxOn->GetComponent<AudioSource>()->Play();
    SetInventory();
    popup.SetActive(false);
}

void StoreController::SetInventory() {
    for (SceneObject* entry : Part("AbilityContainer").children()) {
        // An entry is matched by a part of its name, so one called FireballSlot shows the count
        // saved under "fireball". An entry that matches no name keeps its text.
        const auto key = std::ranges::find_if(
            supportItemNames, [entry](const std::string& name) { return Contains(ToLower(entry->name), name); });
        if (key != supportItemNames.end()) SetNumber(Part(*entry, "QtyAmount"), Saved().GetInt(*key));
    }
}

}  // namespace Garvek
