/*
 * Moves support items between the boxes of the stock and the row of slots by counting them in the
 * saved data. Each item has a stock and a count of those taken in; a box shows the difference, and
 * a slot shows the count. A press on a box adds one to the count, a press on a slot takes one
 * away, and both go through Move, which keeps the two displays in step. Next starts the level,
 * after a question if no slot is filled.
 */
#include "frontend/selection/AbilitySelectController.h"

#include "combat/databases/Ability_DB.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frontend/SupportItems.h"
#include "frontend/selection/Slots.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

namespace {

constexpr float soldOutAlpha = 0.2f;

// The title shown on the box is what links it to its item, so a changed title breaks the link.
// Null when no item has that name.
const Ability* AbilityOf(SceneObject& box) { return SupportItems::Find(TextOf(Part(box, "Title"))); }

/// Shows what is left of the item's stock.
void UpdateAbilityButton(SceneObject& box) {
    const Ability* ability = AbilityOf(box);
    // With a stock of 3 and 1 taken in, 2 are left. A box without a known item counts as sold out
    // and cannot be pressed.
    const int left = ability ? Saved().GetInt(ability->StockKey()) - Saved().GetInt(ability->TakenInKey()) : 0;
    SetNumber(Part(box, "PriceText"), left);
    ComponentOf<Label>(Part(box, "PriceText")).color = left > 0 ? Color::green : Color::red;
    ComponentOf<Image>(Part(box, "TowerImage")).color.a = left > 0 ? 1 : soldOutAlpha;
    ComponentOf<Button>(Part(box, "ButtonMain")).interactable = left > 0;
}

/// Moves items from the box to the slot, and returns how many are then in it.
int Move(SceneObject& box, SceneObject& slot, int count) {
    // A count of -1 gives one back. The box must belong to a known item: UseAbility checks this,
    // and a slot gets its click only after that check.
    const int taken = Saved().AddInt(AbilityOf(box)->TakenInKey(), count);
    SetNumber(Part(slot, "PriceText"), taken);
    UpdateAbilityButton(box);
    return taken;
}

void StartLevel() { Menu::Load(Saved().GetString(SavedKey::nextScene)); }

}  // namespace

void AbilitySelectController::Describe(Fields<AbilitySelectController>& fields) {
    fields.Add("Nuke", &AbilitySelectController::Nuke)
        .Required()
        .Add("Fireball", &AbilitySelectController::Fireball)
        .Required()
        .Add("Thunder", &AbilitySelectController::Thunder)
        .Required()
        .Add("Poison", &AbilitySelectController::Poison)
        .Required()
        .Add("IceBall", &AbilitySelectController::IceBall)
        .Required()
        .Add("SkyHawk", &AbilitySelectController::SkyHawk)
        .Required()
        .Add("PowerUp", &AbilitySelectController::PowerUp)
        .Required()
        .Add("abilityContainer", &AbilitySelectController::abilityContainer)
        .Required()
        .Add("activeBoxSelectedAbility", &AbilitySelectController::activeBoxSelectedAbility)
        .Required()
        .Add("activeBoxEmpty", &AbilitySelectController::activeBoxEmpty)
        .Required()
        .Add("abilityInformation", &AbilitySelectController::abilityInformation)
        .Required()
        .NeedsThat("ExitButton, a control in reach that leads back",
                   [](const AbilitySelectController& screen) { return CanBePressed(screen, "ExitButton"); })
        .Vital();
}

void AbilitySelectController::OnCreate() {
    // Has to come before the boxes are bound, as they subtract these counts from the stock. Counts
    // that were never saved are left out, so no new keys arise.
    for (const Ability& ability : Ability_DB::GetList())
        if (Saved().HasKey(ability.TakenInKey())) Saved().SetInt(ability.TakenInKey(), 0);
    for (const auto& box : {Nuke, Fireball, Thunder, Poison, IceBall, SkyHawk, PowerUp}) BindBox(*box);
    ShowWallet("TopDiamondBox");

    HideOnClick(*abilityInformation, "ButtonBox", *this);
    BindHelp(*this);
    SetClick(Part("ExitButton"), *this, Menu::MainMenu);
    SetClick(Part("ButtonBack"), *this, GameUtility::IsTutorialScene() ? Menu::ShowTutorialShop : Menu::ShowShop);
    SetClick(Part("ButtonNext"), *this, [this] { OnButtonNext(); });
}

void AbilitySelectController::UseAbility(SceneObject& box) {
    const Ability* ability = AbilityOf(box);
    // Nothing is counted when there is no slot for the item, so the count cannot grow without a
    // slot to show it.
    if (SceneObject* slot = ability ? SlotFor(*ability, box) : nullptr) Move(box, *slot, 1);
}

void AbilitySelectController::OnSelectedAbilityButton(SceneObject& slot, SceneObject& box) {
    // Once the last one is given back, the slot is swapped for an empty one and `slot` must not be
    // used any more.
    if (Move(box, slot, -1) <= 0) Slots::Replace(slot, *activeBoxEmpty);
}

void AbilitySelectController::ShowInfo(SceneObject& box) {
    SupportItems::ShowInformation(*abilityInformation, TextOf(Part(box, "Title")));
}

void AbilitySelectController::OnButtonNext() {
    // If every slot is empty, the player has to confirm before the level starts without items.
    if (!std::ranges::all_of(abilityContainer->children(), Slots::IsEmpty)) return StartLevel();
    SceneObject& question = Part("NonSelected");
    SetClick(Part(question, "ButtonPlay"), *this, StartLevel);
    HideOnClick(question, "PopupButtonBack", *this);
    question.SetActive(true);
}

void AbilitySelectController::BindBox(SceneObject& box) {
    SetClick(Part(box, "ButtonMain"), *this, [this, &box] { UseAbility(box); });
    SetClick(Part(box, "InfoButton"), *this, [this, &box] { ShowInfo(box); });
    UpdateAbilityButton(box);
}

// Items of one kind share a slot: the first fireball turns an empty slot into its own, and the
// second finds that slot by name and raises its number to 2.
SceneObject* AbilitySelectController::SlotFor(const Ability& ability, SceneObject& box) {
    if (SceneObject* own = abilityContainer->FindChild(ability.StockKey())) return own;
    SceneObject* empty = Slots::Find(*abilityContainer, Slots::IsEmpty);
    if (!empty) return nullptr;
    SceneObject& slot = Slots::Replace(*empty, *activeBoxSelectedAbility);
    // The name does two jobs: the search above finds the slot by it, and Slots::IsEmpty no longer
    // takes the slot for an empty one.
    slot.name = ability.StockKey();
    SetSprite(Part(slot, "TowerImage"), ability.icon);
    // The handler keeps references to both objects, so the box must last as long as the slot does.
    SetClick(slot, *this, [this, &slot, &box] { OnSelectedAbilityButton(slot, box); });
    return &slot;
}

}  // namespace Garvek
