/*
 * Shows the perks and sells them. OnStart either ties the scene's tree items to perks by id or
 * makes one list item per perk, and each item then keeps its perk's index in PerkManager's list.
 * In contrast, selectedIdx is a place in itemList, and -1 means that there is nothing to select. A
 * click selects an item and refreshes the details; a purchase refreshes the whole list and the
 * details with it.
 */
#include "ui/screens/UIPerkScreen.h"

#include <algorithm>

#include "combat/databases/Perk_DB.h"
#include "combat/perks/Perk.h"
#include "combat/perks/PerkManager.h"
#include "engine/widgets/Widgets.h"
#include "level/resources/RscManager.h"
#include "level/utilities/UI.h"
#include "ui/input/UIControl.h"
#include "ui/items/OptionalParts.h"
#include "ui/items/Prices.h"

namespace Garvek {
namespace {

const Vec3 highlightOffset{-35, 35, 0};

/// Puts a line of the tree below all the items.
void MoveBehindItems(SceneObject* connector, const SceneObject& item) {
    if (!connector) return;
    // The line has to leave its item and join the item's siblings, since being first only orders
    // it among objects with the same parent.
    connector->SetParent(item.parent());
    connector->SetAsFirstSibling();
}

}  // namespace

void UIPerkScreen::UIPerkItem::Describe(Fields<UIPerkItem>& fields) {
    fields.Add("rootObj", &UIPerkItem::rootObj).Add("linkedPerkPID", &UIPerkItem::linkedPerkPID).In(perks);
}

UIPerkScreen::UIPerkItem UIPerkScreen::UIPerkItem::Clone(SceneObject& srcObj, const std::string& name, Vec3 posOffset) {
    UIPerkItem item;
    item.rootObj = UI::Clone(&srcObj, name, posOffset);
    item.Init();
    return item;
}

void UIPerkScreen::UIPerkItem::Init() {
    UIButton::Init();
    if (!rootObj || !UseCustomLayout()) return;
    connector = rootObj->FindChild("Connector");
    connectorB = rootObj->FindChild("ConnectorBase");
}

void UIPerkScreen::Describe(Fields<UIPerkScreen>& fields) {
    fields.Add("customLayout", &UIPerkScreen::customLayout)
        .Add("itemList", &UIPerkScreen::itemList)
        .Add("selectHighlightT", &UIPerkScreen::selectHighlightT)
        .Required()
        .Add("lbPerkCount", &UIPerkScreen::lbPerkCount)
        .Required()
        .Add("lbPerkName", &UIPerkScreen::lbPerkName)
        .Required()
        .Add("lbPerkDesp", &UIPerkScreen::lbPerkDesp)
        .Required()
        .Add("lbPerkUnavailable", &UIPerkScreen::lbPerkUnavailable)
        .Required()
        .Add("costItemList", &UIPerkScreen::costItemList)
        .Add("buttonPurchase", &UIPerkScreen::buttonPurchase)
        .Add("buttonClose", &UIPerkScreen::buttonClose)
        .Add("perkListParent", &UIPerkScreen::perkListParent)
        .Add("perkItemTemplate", &UIPerkScreen::perkItemTemplate);
}

void UIPerkScreen::OnCreate() {
    UIScreen::OnCreate();
    SetInstance();
}

void UIPerkScreen::OnStart() {
    if (!PerkManager::IsEnabled()) return object().SetActive(false);
    MakePriceItems(costItemList, PerkManager::UseRscManagerForCost() ? RscManager::GetResourceCount() : 1);
    customLayout ? SetUpTree() : SetUpList();
    // An item without a perk must go before UpdateList and UpdateDetails, which look its perk up
    // without a test. With no perks at all, this also drops the first item that SetUpList kept.
    std::erase_if(itemList, [](const UIPerkItem& item) { return item.linkedPerkIdx < 0; });
    buttonPurchase.InitOnPress([this] { OnPurchaseButton(); });
    selectedIdx = itemList.empty() ? -1 : 0;
    UpdateDetails();
    if (UIControl::IsGameScene()) {
        buttonClose.InitOnPress(Hide);
        object().SetActive(false);
    } else {
        canvasGroup->alpha = 1;
        // Outside a game scene the screen is visible from the start, so the first update is set
        // off here and does not wait for _Show.
        CallLater(0, [this] { UpdateList(); });
    }
}

void UIPerkScreen::SetUpTree() {
    const auto& perks = PerkManager::GetPerkList();
    for (UIPerkItem& item : itemList) {
        item.Init();
        const auto perk = std::ranges::find(perks, item.linkedPerkPID, &Perk::prefabID);
        if (perk == perks.end()) {
            Log::Warning("No perk of this level has the id " + std::to_string(item.linkedPerkPID));
            item.SetActive(false);
            continue;
        }
        Link(item, static_cast<int>(perk - perks.begin()));
        MoveBehindItems(item.connector, *item.rootObj);
        MoveBehindItems(item.connectorB, *item.rootObj);
    }
}

void UIPerkScreen::SetUpList() {
    if (itemList.empty()) return;
    // Without a template from the scene, the first item serves as one.
    if (!perkItemTemplate) perkItemTemplate = itemList[0].rootObj;
    // Further items from the scene leave the list, which is rebuilt to one item per perk: 8 perks
    // give the first item and 7 clones.
    itemList.resize(1);
    itemList[0].Init();
    itemList[0].SetActive(false);
    for (int i = 0; i < std::ssize(PerkManager::GetPerkList()); ++i) {
        if (i > 0) itemList.push_back(UIPerkItem::Clone(*perkItemTemplate, "Item" + std::to_string(i)));
        Link(itemList[i], i);
    }
}

void UIPerkScreen::Link(UIPerkItem& item, int perkIdx) {
    item.linkedPerkIdx = perkIdx;
    // The callback gets the clicked object and looks its item up in itemList, so it holds no
    // reference that push_back or erase_if could invalidate.
    item.SetCallback({}, {}, [this](SceneObject& itemObj, int) { OnItem(itemObj); }, {});
    item.SetIcon(PerkManager::GetPerkFromList(perkIdx)->icon);
    item.SetActive(true);
}

void UIPerkScreen::Show() {
    if (instance) instance->_Show();
}

void UIPerkScreen::Hide() {
    if (instance) instance->_Hide();
}

void UIPerkScreen::_Show(float duration) {
    ClockStoppingScreen::_Show(duration);
    // Perks may have become available while the screen was closed.
    UpdateList();
}

void UIPerkScreen::OnItem(SceneObject& itemObj) {
    const auto item = std::ranges::find(itemList, &itemObj, [](const UIPerkItem& i) { return i.rootObj.get(); });
    selectedIdx = item == itemList.end() ? 0 : static_cast<int>(item - itemList.begin());
    UpdateDetails();
}

void UIPerkScreen::UpdateList() {
    for (UIPerkItem& item : itemList) {
        Perk& perk = *PerkManager::GetPerkFromList(item.linkedPerkIdx);
        item.SetHighlighted(perk.IsPurchased());
        // A purchased perk stays clickable, so that its details can still be read.
        item.SetInteractable(perk.IsPurchased() || perk.IsAvailable());
        SetShown(item.connector, perk.IsPurchased());
    }
    lbPerkCount->SetText("Purchased Perk: " + std::to_string(PerkManager::GetPurchasedPerkCount()));
    // The selected perk may have become available since it was selected.
    UpdateDetails();
}

void UIPerkScreen::UpdateDetails() {
    // With no items there is nothing to describe, and hiding the button also keeps
    // OnPurchaseButton from indexing itemList with -1.
    if (selectedIdx < 0) return buttonPurchase.SetActive(false);
    const UIPerkItem& item = itemList[selectedIdx];
    Perk& perk = *PerkManager::GetPerkFromList(item.linkedPerkIdx);
    // The layout must be up to date before the item's position is read for the highlight, as a new
    // clone may not have its place yet.
    Widgets::UpdateLayout();
    selectHighlightT->transform().SetLocalPosition(item.rootObj->transform().localPosition() + highlightOffset);
    lbPerkName->SetText(perk.name);
    lbPerkDesp->SetText(perk.desp);
    lbPerkUnavailable->SetText(perk.GetDespUnavailable());
    if (PerkManager::UseRscManagerForCost())
        ShowPrice(costItemList, perk.GetPurchaseCostRsc());
    else
        ShowPrice(costItemList, Perk_DB::GetRscIcon(), perk.GetPurchaseCost());
    buttonPurchase.SetActive(perk.IsAvailable() && !perk.IsPurchased());
}

void UIPerkScreen::OnPurchaseButton() {
    // A purchase can make other perks available, so the whole list is refreshed and not just the
    // bought item.
    if (PerkManager::PurchasePerk(itemList[selectedIdx].linkedPerkIdx)) UpdateList();
}

}  // namespace Garvek
