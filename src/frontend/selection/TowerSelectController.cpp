/*
 * Lists the enabled towers, lets the player put them in a row of slots and saves the row for the
 * level. A slot's state lies in its name: an empty or locked one is known by a word in it, a
 * filled one bears the name of its tower. OnCreate builds the list and opens the slots already
 * bought or earned; after that, presses fill, clear or buy slots through Slots::Replace. Each
 * change of towers ends in validateButtonNext, which decides whether the player may go on.
 */
#include "frontend/selection/TowerSelectController.h"

#include <cmath>

#include <fmt/format.h>

#include "combat/databases/Tower_DB.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frontend/PlayerProfile.h"
#include "frontend/selection/Slots.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/state/GameControl.h"
#include "level/state/SavedKey.h"
#include "online/challenges/ChallengeContainer.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

namespace {

// The number is the highest level that must have been reached: at 6 a tower is locked with 5 and
// open with 6, and at 0 it is open from the start. The order counts too, as the list follows it by
// default and SelectStartingTowers takes the first entries.
constexpr std::pair<const char*, int> unlockLevels[] = {
    {"Electrifying Glue Tower", 0},
    {"Gatling Tower", 0},
    {"Plasma Tower", 0},
    {"Hidden Missile Launcher", 0},
    {"Gun Tower", 6},
    {"Canon Tower", 8},
    {"Laser Tower", 10},
    {"Flame Tower", 11},
    {"Railgun Tower", 13},
    {"Tesla Tower", 14},
    {"EMP Tower", 15},
};

// With no price after it, the marker stands for the slots of this price.
constexpr auto slotMarker = "DiamondSlotUnlock";
constexpr int plainMarkerPrice = 2000;

// A price of 500 gives "DiamondSlotUnlock500". The saved purchases depend on this form.
std::string MarkerOf(int price) { return slotMarker + std::to_string(price); }

/// 0 when the slot does not have that price.
int PriceOf(const SceneObject& slot, std::string_view kind) {
    SceneObject* price = slot.FindDescendant(kind);
    // A price without its label is reported, and counts as none.
    return price ? ParseInt(TextOf(*price)).value_or(0) : 0;
}

bool IsBought(int price) {
    // The marker without a price is accepted for 2000 only; a slot of 500 needs its own marker.
    return Saved().GetInt(MarkerOf(price)) == 1 || (price == plainMarkerPrice && Saved().GetInt(slotMarker) == 1);
}

// Both prices must be present. The experience has to exceed its price, while the stars need only
// reach theirs: for 1000 and 10, a score of 1000 is too little, but 1001 with 10 stars is enough.
bool IsEarned(const SceneObject& slot) {
    const int experience = PriceOf(slot, "PriceExperience"), stars = PriceOf(slot, "PriceStars");
    return experience > 0 && stars > 0 && Saved().GetInt(SavedKey::score) > experience &&
           GameUtility::GetStarsTotal() >= stars;
}

// Two towers are saved as "Gun Tower;Laser Tower", so no name may contain a semicolon.
void SaveSelection(const auto& names) {
    Saved().SetString(SavedKey::selectedTower, fmt::to_string(fmt::join(names, ";")));
}

std::string BuildCost(const UnitTower& tower) { return fmt::to_string(tower.statsList.at(0).cost.at(0)); }

std::string TargetGroupName(const UnitTower& tower) {
    // The value of the enum serves as an index into its names, which works only while the values
    // run from 0 without gaps in the order of the names.
    return Split(EnumNames(tower.targetGroup), ' ')[static_cast<int>(tower.targetGroup)];
}

/// Shots a second, with a decimal only where there is a tenth to show.
std::string FireRate(const Stats& stats) {
    const float rate = 1 / stats.cooldown;
    // A cooldown of 0.4 gives "2.5" and one of 1 gives "1". One of 0.33 gives about 3.03, whose
    // fraction is below a tenth, so "3" is shown.
    return fmt::format("{:.{}f}", std::round(rate * 10) / 10, rate - std::floor(rate) >= 0.1f ? 1 : 0);
}

}  // namespace

TowerSelectController::TowerSelectController() {
    for (const auto& [name, level] : unlockLevels) {
        enabledTowers.emplace_back(name);
        towersLockedLevel[name] = level;
    }
}

void TowerSelectController::Describe(Fields<TowerSelectController>& fields) {
    fields.Add("towerBox", &TowerSelectController::towerBox)
        .Required()
        .Add("towerBoxLockedLevel", &TowerSelectController::towerBoxLockedLevel)
        .Required()
        .Add("towersContainer", &TowerSelectController::towersContainer)
        .Required()
        .Add("towerInformationPanel", &TowerSelectController::towerInformationPanel)
        .Required()
        .Add("activeBoxSelectedTower", &TowerSelectController::activeBoxSelectedTower)
        .Required()
        .Add("activeBoxEmpty", &TowerSelectController::activeBoxEmpty)
        .Required()
        .Add("towerIconsTransparent", &TowerSelectController::towerIconsTransparent)
        .Add("enabledTowers", &TowerSelectController::enabledTowers)
        .NeedsThat("ExitButton, a control in reach that leads back",
                   [](const TowerSelectController& screen) { return CanBePressed(screen, "ExitButton"); })
        .Vital();
}

// The towers must be loaded first, as FindTower searches them. An enabled name without a tower in
// the database gets no box.
void TowerSelectController::OnCreate() {
    towers = Tower_DB::GetList(true);
    for (const std::string& name : enabledTowers)
        if (const UnitTower* tower = FindTower(name)) AddListBox(*tower);
    ShowWallet();
    OpenEarnedSlots();
    // Fetched here because OnStart and OnButtonNext depend on whether a challenge is being played.
    challengeContainer = ChallengeContainer::instance;
    if (!GameUtility::IsTutorialScene()) BindHelp(*this);
}

void TowerSelectController::OnStart() {
    HideOnClick(*towerInformationPanel, "ButtonBox", *this);
    SetClick(Part("ExitButton"), *this, Menu::MainMenu);
    SetClick(Part("ButtonBack"), *this,
             GameUtility::IsTutorialScene() ? Menu::ShowTutorialLevelSelect : Menu::ShowLevelSelect);
    SetClick(Part("ButtonNext"), *this, [this] { OnButtonNext(); });
    if (challengeContainer) Part("ButtonBack").SetActive(false);
}

// A tower can be taken once. The test for this comes before the search for a slot, so with a full
// row a second press still gets the message that fits it.
void TowerSelectController::OnTowerBoxButton(const std::string& name) {
    const UnitTower* tower = FindTower(name);
    if (!tower) return;
    if (towersContainer->FindChild(name)) return GameControl::InvalidAction("Tower already selected!");
    SceneObject* empty = Slots::Find(*towersContainer, Slots::IsEmpty);
    if (!empty) return GameControl::InvalidAction("No slots left!");
    FillSlot(*empty, *tower);
    validateButtonNext();
}

// The empty slot appears where the tower was, so the other towers keep their places.
void TowerSelectController::OnSelectedTowerButton(const std::string& name) {
    if (SceneObject* slot = towersContainer->FindChild(name)) Slots::Replace(*slot, *activeBoxEmpty);
    validateButtonNext();
}

void TowerSelectController::OnSelectedInfoButton(const std::string& name) {
    const UnitTower* tower = FindTower(name);
    if (!tower) return;
    SceneObject& panel = *towerInformationPanel;
    const Stats& stats = tower->statsList.at(0);
    // The large picture is optional; without one of that name the normal icon is shown.
    const auto large = std::ranges::find_if(towerIconsTransparent,
                                            [&](const TowerIcon& icon) { return EqualsIgnoringCase(icon.name, name); });
    SetSprite(Part(panel, "TowerImage"), large != towerIconsTransparent.end() ? large->sprite : tower->icon);
    SetText(Part(panel, "TowerName"), name);
    SetText(Part(panel, "Description"), tower->desp);
    SetText(Part(panel, "AttackNum"), fmt::to_string(stats.damageMin));
    SetText(Part(panel, "RangeNum"), fmt::to_string(stats.attackRange));
    SetText(Part(panel, "InfoBoxFireRate"), FireRate(stats));
    SetText(Part(panel, "InfoBoxTarget"), TargetGroupName(*tower));
    panel.SetActive(true);
}

void TowerSelectController::ShowSlotUnlock(int price) {
    SceneObject& panel = Part("SlotUnlock");
    HideOnClick(panel, "ButtonBack", *this);
    SetNumber(Part(Part(panel, "ButtonBuy"), "Text"), price);
    SetClick(Part(panel, "ButtonBuy"), *this, [this, &panel, price] {
        // Closed first, because BuySlot opens a panel of its own, either for the success or for
        // the lack of diamonds.
        panel.SetActive(false);
        BuySlot(price);
    });
    panel.SetActive(true);
}

void TowerSelectController::BuySlot(int price) {
    if (Saved().GetInt(SavedKey::diamond) < price) return ShowNotEnoughDiamonds("ButtonGetMore", *this);
    // Only the price is passed on from the press, so the slot is found again by it. If there is
    // none, the method ends before anything is paid.
    SceneObject* slot = Slots::Find(*towersContainer, [price](const SceneObject* candidate) {
        return Slots::IsLocked(candidate) && PriceOf(*candidate, "PriceDiamonds") == price;
    });
    if (!slot) return;
    Slots::Replace(*slot, *activeBoxEmpty);
    BookDiamonds(-price);
    // This marker is what opens the slot the next time the screen is created, through IsBought.
    Saved().SetInt(MarkerOf(price), 1);
    Part("SlotUnlocked").SetActive(true);
    HideOnClick(Part("SlotUnlocked"), "ButtonBox", *this);
    // Comes last, after both the payment and the marker have been booked.
    PlayerProfile::Upload(object());
}

void TowerSelectController::OnButtonNext() {
    std::vector<std::string> names;
    // Empty and locked slots are saved as well, under their own names, so the list has one entry
    // for each slot in the order of the row.
    for (const SceneObject* slot : towersContainer->children()) names.push_back(slot->name);
    SaveSelection(names);

    // A challenge skips the choice of a difficulty and goes straight to the shop.
    if (challengeContainer) {
        Saved().SetString(SavedKey::shopOrigin, "tower-select");
        Menu::ShowShop();
    } else {
        GameUtility::IsTutorialScene() ? Menu::ShowTutorialDifficultySelect() : Menu::ShowDifficultySelect();
    }
}

// Needs no screen: it saves the first entries of the table as if the player had chosen them. The
// table must hold at least `startingSlots` entries.
void TowerSelectController::SelectStartingTowers() {
    std::vector<std::string> names;
    for (const auto& [name, level] : std::span(unlockLevels).first(startingSlots)) names.emplace_back(name);
    SaveSelection(names);
}

// The name must match exactly, including case. The result points into what `towers` holds, and is
// null for an unknown name.
const UnitTower* TowerSelectController::FindTower(const std::string& name) const {
    const auto found = std::ranges::find(towers, name, [](const Ref<UnitTower>& tower) { return tower->unitName; });
    return found == towers.end() ? nullptr : found->get();
}

void TowerSelectController::AddListBox(const UnitTower& tower) {
    const std::string& name = tower.unitName;
    const bool locked = Saved().GetInt(SavedKey::highestLevel) < towersLockedLevel[name];
    SceneObject& box = Instantiate(locked ? *towerBoxLockedLevel : *towerBox, &Part("Content"));
    // A locked tower shows the level it needs and gets no click to select it, but its information
    // can still be opened.
    if (locked) {
        SetText(Part(box, "UnlockLevel"), fmt::format("Reach level {0}", towersLockedLevel[name]));
    } else {
        SetText(Part(box, "PriceText"), BuildCost(tower));
        SetText(Part(box, "TargetGroup"), TargetGroupName(tower));
        SetText(Part(box, "Text"), tower.desp);
        SetClick(box, *this, [this, name] { OnTowerBoxButton(name); });
    }
    SetText(Part(box, "Title"), name);
    SetSprite(Part(box, "TowerImage"), tower.icon);
    SetClick(Part(box, "InfoButton"), *this, [this, name] { OnSelectedInfoButton(name); });
}

void TowerSelectController::OpenEarnedSlots() {
    // A snapshot, because replacing and moving slots changes the row during the loop.
    for (SceneObject* slot : towersContainer->ChildrenSnapshot()) {
        if (!Slots::IsLocked(slot)) continue;
        const int price = PriceOf(*slot, "PriceDiamonds");
        // An opened slot goes to the front of the row, ahead of those still locked.
        if (IsBought(price) || IsEarned(*slot))
            Slots::Replace(*slot, *activeBoxEmpty).SetAsFirstSibling();
        else
            SetClick(*slot, *this, [this, price] { ShowSlotUnlock(price); });
    }
}

void TowerSelectController::FillSlot(SceneObject& empty, const UnitTower& tower) {
    SceneObject& slot = Slots::Replace(empty, *activeBoxSelectedTower);
    // From here on the slot counts as filled, and FindChild finds it by the tower's name.
    slot.name = tower.unitName;
    SetSprite(Part(slot, "TowerImage"), tower.icon);
    SetText(Part(slot, "PriceText"), BuildCost(tower));
    // Without its button the slot cannot be cleared again. The tutorial's guide relies on the
    // slots filling from the front in list order.
    if (GameUtility::IsTutorialScene())
        Destroy(slot.GetComponent<Button>());
    else
        SetClick(slot, *this, [this, name = tower.unitName] { OnSelectedTowerButton(name); });
}

void TowerSelectController::validateButtonNext() {
    const auto slots = towersContainer->children();
    // Guards against a row with fewer slots than `startingSlots`, where first() would reach past
    // the end.
    const auto starting = slots.first(std::min<std::size_t>(slots.size(), startingSlots));
    // Empty and locked slots bear names that are not in the list of enabled towers, so they do not
    // count.
    const auto holdsTower = [this](const SceneObject* slot) {
        return std::ranges::count(enabledTowers, slot->name) > 0;
    };
    // The tutorial wants all the starting slots filled; elsewhere one tower is enough.
    Part("ButtonNext")
        .SetActive(GameUtility::IsTutorialScene() ? std::ranges::none_of(starting, Slots::IsEmpty)
                                                  : std::ranges::any_of(slots, holdsTower));
}

}  // namespace Garvek
