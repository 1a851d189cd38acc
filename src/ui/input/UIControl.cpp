/*
 * Routes the pointer in a level: a press on the map selects a tower or opens the build bar, and a
 * release fires an ability that is waiting for a target. `OnFrame` polls the input and passes it
 * to `OnCursorDown` and `OnCursorUp`. Other code reaches the settings and the ability selection
 * through static methods, which work on `instance`, set in `OnCreate`. An ability is held either
 * by `AbilityManager` or, in select-and-deploy mode, in `pendingAbilityIdx`.
 */
#include "ui/input/UIControl.h"

#include <utility>

#include "combat/abilities/AbilityManager.h"
#include "combat/units/UnitTower.h"
#include "engine/platform/Input.h"
#include "level/building/SelectControl.h"
#include "level/building/SelectInfo.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"
#include "level/utilities/UI.h"
#include "ui/bars/UIAbilityButton.h"
#include "ui/bars/UIBuildButton.h"
#include "ui/screens/UIGameOverScreen.h"
#include "ui/screens/UIPauseScreen.h"
#include "ui/towers/UITowerSelect.h"

namespace Garvek {
namespace {

// Passed in place of an index when `AbilityManager` itself is in target selection.
constexpr int abilityBeingTargeted = -1;

SelectInfo UnderPointer() { return TowerManager::GetSelectInfo(Input::PointerPosition(), -1, 1); }

// Does nothing in drag-and-drop mode, where this class neither opens the bar nor marks nodes.
void CloseBuildBar() {
    if (!UIControl::UsePointNBuildMode()) return;
    SelectControl::ClearNode();
    UIBuildButton::Hide(false);
}

void MarkNodeUnderPointer() {
    if (const SelectInfo info = UnderPointer(); info.platform)
        SelectControl::SelectNode(info.platform, info.nodeID);
    else
        SelectControl::ClearNode();
}

// Answers whether the target was valid, so that the caller can drop the selection after a miss.
bool FireAtPointer(int abilityIdx) {
    const TargetingInfo target = AbilityManager::OnCursorDown(Input::PointerPosition(), abilityIdx);
    if (target.valid)
        AbilityManager::ActivateAbility(abilityIdx, target.pos);
    else
        Log::Info("target not valid");
    return target.valid;
}

/// Only a level asks for the parts that it is played with.
bool InALevel(const UIControl& control) { return control.isGameScene; }

}  // namespace

void UIControl::Describe(Fields<UIControl>& fields) {
    fields.Add("isGameScene", &UIControl::isGameScene)
        .Add("touchMode", &UIControl::touchMode)
        .Add("buildMode", &UIControl::buildMode)
        .Add("dragNDropOffset", &UIControl::dragNDropOffset)
        .Add("usePieMenuForBuild", &UIControl::usePieMenuForBuild)
        .Add("targetMode", &UIControl::targetMode)
        .Add("alwaysShowHPOverlay", &UIControl::alwaysShowHPOverlay)
        .Add("showTextOverlay", &UIControl::showTextOverlay)
        .Add("scaleReferenceWidth", &UIControl::scaleReferenceWidth)
        // Each mended in the template that gives a level that part, where the scene has none: a need of the scene.
        .NeedsInScene<UIBuildButton>(&InALevel, "as a level's build bar",
                                     "content/templates/level/interface/BuildBar.yaml")
        .NeedsInScene<UITowerSelect>(&InALevel, "as the panel of a tower",
                                     "content/templates/level/interface/TowerPanel.yaml")
        .NeedsInScene<UIPauseScreen>(&InALevel, "as the level's pause screen",
                                     "content/templates/level/interface/PauseScreen.yaml")
        .NeedsInScene<UIGameOverScreen>(&InALevel, "as the level's end screen",
                                        "content/templates/level/interface/EndScreen.yaml")
        .Vital();  // the level's statics read its settings
}

void UIControl::OnCreate() { instance = this; }

// The handlers are static functions of other classes; `this` is just the key by which `OnDisable`
// removes them.
void UIControl::OnEnable() {
    onNewBuildableE.Subscribe(this, UIBuildButton::NewBuildable);
    onNewAbilityE.Subscribe(this, UIAbilityButton::NewAbility);
    onGameOverE.Subscribe(this, UIGameOverScreen::Show);
    onReplaceBuildableE.Subscribe(this, UIBuildButton::ReplaceBuildable);
}

void UIControl::OnDisable() {
    onNewBuildableE.Unsubscribe(this);
    onNewAbilityE.Unsubscribe(this);
    onGameOverE.Unsubscribe(this);
    onReplaceBuildableE.Unsubscribe(this);
}

void UIControl::OnStart() { LeavePointNBuildOnFreeFormGround(); }

// The build bar may start before this component does, and must find the mode settled.
bool UIControl::UsePointNBuildMode() {
    // Dereferences `instance` without a check, unlike `IsGameScene`, so a `UIControl` must have
    // been created before the call.
    instance->LeavePointNBuildOnFreeFormGround();
    return instance->buildMode == _BuildMode::PointNBuild;
}

void UIControl::LeavePointNBuildOnFreeFormGround() {
    // Can be called repeatedly: once the mode has changed, the second condition ends the call, so
    // the warning is logged once per change.
    if (!isGameScene || buildMode != _BuildMode::PointNBuild || !TowerManager::UseFreeFormMode()) return;
    Log::Warning(
        "PointNBuild mode is not supported when using FreeFormMode in TowerManager, changed to DragNDrop instead");
    buildMode = _BuildMode::DragNDrop;
}

void UIControl::OnFrame() {
    if (!isGameScene) return;
    // While a building is being dragged, the rest of the pointer handling is skipped, and
    // `wasCursorOnUI` keeps its value from before.
    if (TowerManager::InDragNDropPhase()) return TowerManager::SetDragNDropOffset(dragNDropOffset);

    const bool onUI = UI::IsCursorOnUI(Input::Touches().empty() ? -1 : 0);
    // While an ability waits for its target, a press selects nothing; the release that follows
    // fires it.
    if (Input::WasPressed(PointerButton::Primary) && !onUI && !InTargetSelectionMode()) OnCursorDown();
    // Judged by where the pointer was in the frame before, so `wasCursorOnUI` must not be updated
    // until the end of this method.
    if (Input::WasReleased(PointerButton::Primary) && !wasCursorOnUI) OnCursorUp();
    if (Input::WasPressed(PointerButton::Secondary)) {
        UIAbilityButton::ClearSelect();
        CloseBuildBar();
        UITowerSelect::Deselect();
    }
    // An open bar belongs to the node that was clicked, so the mark stays there until the bar
    // closes.
    if (UsePointNBuildMode() && !UIBuildButton::IsActive()) MarkNodeUnderPointer();
    wasCursorOnUI = onUI;
}

void UIControl::OnCursorDown() {
    const SelectInfo info = UnderPointer();
    // First, because closing the bar also clears the selected unit.
    CloseBuildBar();
    if (UnitTower* tower = info.HasValidPoint() ? info.GetTower() : nullptr) {
        SelectControl::SelectUnit(tower);
        return UITowerSelect::Show(tower, false);
    }
    UITowerSelect::Deselect();
    // An empty list would open a bar with nothing to build, so such a node counts as a click on
    // bare ground.
    if (UsePointNBuildMode() && info.HasValidPoint() && info.AvailableForBuild() && !info.buildableList.empty()) {
        UIBuildButton::Show(info, false);
        SelectControl::SelectNode(info.platform, info.nodeID);
    }
}

void UIControl::OnCursorUp() {
    // The manager's own selection comes first; the pending index is looked at only without one.
    if (AbilityManager::InTargetSelectionMode())
        FireAtPointer(abilityBeingTargeted);
    else if (pendingAbilityIdx >= 0 && !FireAtPointer(std::exchange(pendingAbilityIdx, -1)))
        UIAbilityButton::ClearSelect();
}

bool UIControl::InTargetSelectionMode() {
    return AbilityManager::InTargetSelectionMode() || GetPendingAbilityIdx() >= 0;
}

void UIControl::SelectAbility(int idx) {
    if (UseDragNDropTgtMode()) return AbilityManager::SelectAbility(idx);
    // Drops an earlier choice that is still waiting for its release, so two quick picks cannot
    // both arm.
    ClearSelectedAbility();
    instance->arming_ = instance->StartRoutine(instance->ArmAfterRelease(idx));
}

// The release that ends the press on the ability's button must not fire it.
Routine UIControl::ArmAfterRelease(int idx) {
    while (!Input::WasReleased(PointerButton::Primary)) co_await NextFrame();
    // One more frame, because `OnFrame` may not yet have handled this release; arming now would
    // let `OnCursorUp` fire on it.
    co_await NextFrame();
    pendingAbilityIdx = idx;
}

void UIControl::ClearSelectedAbility() {
    // The routine is stopped as well as the index reset, or it could arm the dropped ability at
    // the next release.
    instance->StopRoutine(instance->arming_);
    instance->pendingAbilityIdx = -1;
    if (AbilityManager::InTargetSelectionMode()) AbilityManager::ClearSelect();
}

}  // namespace Garvek
