/*
 * Builds the ability bar from one template button and turns presses into a selection or an
 * activation. A button, its slider and its ability share one index, so the two vectors grow
 * together and in the order of the manager's list. A press is refused, cancels a pending target,
 * starts choosing a target, marks a first tap or activates the ability. `ClearSelect` takes back
 * whatever selection is open, and runs before a new one is made.
 */
#include "ui/bars/UIAbilityButton.h"

#include "combat/abilities/Ability.h"
#include "combat/abilities/AbilityManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "level/utilities/UI.h"
#include "ui/input/UIControl.h"
#include "ui/items/OptionalParts.h"
#include "ui/towers/UITooltip.h"

namespace Garvek {
namespace {

bool IsBeingTargeted(int idx) {
    return idx == AbilityManager::GetPendingTargetAbilityIndex() || idx == UIControl::GetPendingAbilityIdx();
}

/// Null for an ability that is ready.
const char* ReasonToRefuse(int idx) {
    // There is no default case: a status not named here would fall through to null and count as
    // ready.
    switch (AbilityManager::IsReady(idx)) {
        case Ability::_Status::OnCooldown: return "Ability is on cooldown";
        case Ability::_Status::InsufficientRsc: return "Insufficient resource";
        case Ability::_Status::UseLimitReached: return "Use limit exceeded";
        case Ability::_Status::Ready: break;
    }
    return nullptr;
}

}  // namespace

void UIAbilityButton::Describe(Fields<UIAbilityButton>& fields) {
    fields.Add("abilityButtons", &UIAbilityButton::abilityButtons)
        .Required()  // the first is the template of them all
        .Add("buttonClearSelect", &UIAbilityButton::buttonClearSelect);
}

void UIAbilityButton::OnCreate() {
    UIScreen::OnCreate();
    instance = this;
}

void UIAbilityButton::OnEnable() { onActivateAbilityE.Subscribe(this, &UIAbilityButton::OnActivateAbility); }
void UIAbilityButton::OnDisable() { onActivateAbilityE.Unsubscribe(this); }

void UIAbilityButton::OnStart() {
    // The template stays null in this case, which makes `NewAbility` do nothing later.
    if (!AbilityManager::IsEnabled()) return object().SetActive(false);
    buttonTemplate = abilityButtons.at(0).rootObj;
    buttonTemplate->SetActive(false);
    // The template is hidden and leaves the list, so that index 0 is free for the button of
    // ability 0.
    abilityButtons.clear();
    FollowAbilityList();
    buttonClearSelect.InitOnPress(OnClearSelectButton);
    buttonClearSelect.SetActive(false);
    canvasGroup->alpha = 1;
}

// A perk may change the list before the bar has started, which then finds the change in the list.
void UIAbilityButton::NewAbility(Ability*) {
    if (!instance || !instance->buttonTemplate) return;
    ClearSelect();
    instance->FollowAbilityList();
}

void UIAbilityButton::FollowAbilityList() {
    for (int i = 0; i < std::ssize(AbilityManager::GetAbilityList()); ++i) {
        // Adds only what is missing: with 3 buttons and 4 abilities, just button 3 is made. The
        // icons are set again for all of them.
        if (i >= std::ssize(abilityButtons)) AddAbilityButton(i);
        abilityButtons[i].SetIcon(AbilityManager::GetAbility(i)->icon);
    }
}

void UIAbilityButton::AddAbilityButton(int idx) {
    UIButton& button = abilityButtons.emplace_back(UIButton::Clone(*buttonTemplate, "Button" + std::to_string(idx)));
    button.SetActive(true);
    // The callbacks capture the bar and look the index up from the pressed object, because a
    // reference to the button would dangle once the vector grows.
    button.SetCallback([this](SceneObject& butObj) { OnHoverAbilityButton(butObj); },
                       [this](SceneObject& butObj) { OnExitAbilityButton(butObj); },
                       [this](SceneObject& butObj, int) { OnAbilityButton(butObj); }, {});
    const SceneObject* firstChild = button.rootObj->GetChild(0);
    // A null is stored for a button without a slider, to keep both vectors the same length.
    cooldownSlider.emplace_back(firstChild ? firstChild->GetComponent<Slider>() : nullptr);
}

// The uses left are read here too, because a perk may raise them.
void UIAbilityButton::OnFrame() {
    for (int i = 0; i < std::ssize(abilityButtons); ++i) {
        const Ability& ability = *AbilityManager::GetAbility(i);
        // The slider stands at full whenever the ability is not on cooldown.
        if (cooldownSlider[i]) cooldownSlider[i]->SetValue(ability.OnCooldown() ? ability.GetCDRatio() : 1);
        abilityButtons[i].ShowAltImage(ability.OnCooldown() || ability.UseLimitReached());
        abilityButtons[i].SetText(ability.GetUseLimitText());
    }
}

void UIAbilityButton::OnHoverAbilityButton(SceneObject& butObj) {
    const int idx = UI::GetItemIndex(&butObj, abilityButtons);
    UITooltip::Show(*AbilityManager::GetAbility(idx), UITooltip::Place::AtCorner(abilityButtons[idx], 2, 3));
}

void UIAbilityButton::OnExitAbilityButton(SceneObject& butObj) {
    const int idx = UI::GetItemIndex(&butObj, abilityButtons);
    // A finger leaves the button as it lifts, and the tooltip of a first tap has to outlast that.
    if (!IsBeingTargeted(idx) && idx != touchModeButtonIdx) UITooltip::Hide();
}

void UIAbilityButton::OnAbilityButton(SceneObject& butObj) {
    if (FindBelow(&butObj, "DisabledInTutorial")) return;
    const int idx = UI::GetItemIndex(&butObj, abilityButtons);
    // Pressing the button again cancels the targeting. This comes before the readiness check, so
    // it works whatever the ability's status is. A refused press, on the other hand, leaves
    // another button's selection standing.
    if (IsBeingTargeted(idx)) return ClearSelect();
    if (const char* reason = ReasonToRefuse(idx)) return GameControl::InvalidAction(reason);

    // Has to be read before `ClearSelect`, which sets the index back to -1. In touch mode a first
    // tap on button 2 compares -1 with 2 and only selects; the second compares 2 with 2 and
    // activates.
    const bool firstTap = UIControl::InTouchMode() && touchModeButtonIdx != idx;
    ClearSelect();
    // An ability that needs a target skips the second tap, since choosing the target already
    // confirms it.
    if (AbilityManager::RequireTargetSelection(idx)) {
        UIControl::SelectAbility(pendingTgtSelectIdx = idx);
        Select(idx);
    } else if (firstTap) {
        Select(touchModeButtonIdx = idx);
    } else {
        AbilityManager::ActivateAbility(idx, origin);
    }
}

void UIAbilityButton::Select(int idx) {
    abilityButtons[idx].SetHighlighted(true);
    buttonClearSelect.SetActive(true);
    // Called directly so that the tooltip also appears where no pointer hovers.
    OnHoverAbilityButton(*abilityButtons[idx].rootObj);
}

void UIAbilityButton::OnActivateAbility(Ability*) { ClearSelect(); }

void UIAbilityButton::ClearSelect() {
    // Static and callable at any time, so it has to cope with a bar that does not exist or was
    // switched off at the start.
    if (!instance || !AbilityManager::IsEnabled()) return;
    ClearTouchModeSelect();
    UIControl::ClearSelectedAbility();
    instance->pendingTgtSelectIdx = -1;
    for (UIButton& button : instance->abilityButtons) button.SetHighlighted(false);
    instance->buttonClearSelect.SetActive(false);
    UITooltip::Hide();
}

void UIAbilityButton::ClearTouchModeSelect() {
    if (!instance || instance->touchModeButtonIdx < 0) return;
    // Takes the old index for the lookup and clears it in one step; the check above keeps -1 from
    // being used as an index.
    instance->abilityButtons[std::exchange(instance->touchModeButtonIdx, -1)].SetHighlighted(false);
    UITooltip::Hide();
}

}  // namespace Garvek
