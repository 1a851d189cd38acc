/*
 * Turns game events into progress on the plan and offers the step that comes next. Begin waits for
 * the bars, sets the plan and makes the first offer; after that, towers, abilities and new waves
 * lead to Refresh, which takes back the former offer and makes a new one. For a building or an
 * ability the offer starts a guide routine, which enables one button and then moves the hand. For
 * an upgrade it points the arrow at the tower. One handle holds the guide, so it has to be stopped
 * before another starts.
 */
#include "ui/tutorial/TutorialController.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/abilities/Ability.h"
#include "combat/abilities/AbilityManager.h"
#include "combat/units/UnitCreep.h"
#include "combat/units/UnitTower.h"
#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Store.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"
#include "level/utilities/GameObjectTools.h"
#include "level/waves/Wave.h"
#include "ui/bars/UIAbilityButton.h"
#include "ui/bars/UIBuildButton.h"
#include "ui/items/OptionalParts.h"
#include "ui/overlays/OverlayPoint.h"
#include "ui/towers/UITowerSelect.h"

namespace Garvek {
namespace {

constexpr auto Find = GameObjectTools::Find;
using enum ProcessingType;

constexpr float enableDelay = 0.1f, handDelay = 1, handStepSeconds = 0.0125f, handRestSeconds = 0.5f;
// In screen pixels. The hand has to arrive almost exactly at a platform, while coming near is
// enough for a creep, which may be moving.
constexpr float platformReach = 1, creepReach = 40;
constexpr auto disabledMark = "DisabledInTutorial";
const Vec3 arrowLift{0, 70, 0};

std::string MapId(const UnitTower& tower) {
    // The platform's uuid tells apart towers with the same nodeID. Without a platform the id ends
    // in the colon.
    return fmt::format("{}:{}", tower.nodeID, tower.buildPlatform ? tower.buildPlatform->uuid : "");
}

void ShowAsUsable(const UIButton& button, bool usable) {
    if (auto* animator = button.rootObj->GetComponent<Animator>()) animator->SetEnabled(usable);
    SetShown(FindBelow(button.rootObj, "ArrowTutorial"), usable);
    SetShown(FindBelow(button.rootObj, "DisableLayer"), !usable);
    SetShown(FindBelow(button.rootObj, "DisableLayerPrice"), !usable);
}

SceneObject* LastCreep() {
    SceneObject* last = nullptr;
    for (const UnitCreep* creep : Scene::FindComponents<UnitCreep>()) {
        const std::string& name = creep->object().name;
        // Inactive creeps don't count, and the name must contain both words, as "Creep1(Clone)"
        // does. Each match replaces the one before; without a match the result is null.
        if (creep->isActiveAndEnabled() && Contains(name, "Creep") && Contains(name, "Clone")) last = &creep->object();
    }
    return last;
}

}  // namespace

void TutorialController::OnEnable() {
    // Each subscription here needs its counterpart in OnDisable, or the event would go on calling
    // a disabled controller.
    onTowerConstructingE.Subscribe(this, &TutorialController::AddTower);
    onActivateAbilityE.Subscribe(this, &TutorialController::OnActivateAbility);
    onNewWaveE.Subscribe(this, &TutorialController::OnNewWave);
    onShowUpgradeWindowE.Subscribe(this, &TutorialController::OnShowUgradeWindow);
    onHideUpgradeWindowE.Subscribe(this, &TutorialController::OnHideUgradeWindow);
    onDoneSpawningWaveE.Subscribe(this, &TutorialController::onDoneSpawningWave);
}

void TutorialController::OnDisable() {
    onTowerConstructingE.Unsubscribe(this);
    onActivateAbilityE.Unsubscribe(this);
    onNewWaveE.Unsubscribe(this);
    onShowUpgradeWindowE.Unsubscribe(this);
    onHideUpgradeWindowE.Unsubscribe(this);
    onDoneSpawningWaveE.Unsubscribe(this);
    StopRoutine(guide_);
}

void TutorialController::OnStart() { StartRoutine(Begin()); }

// The bars make their buttons when they start.
Routine TutorialController::Begin() {
    co_await EndOfFrame();
    uibb = UIBuildButton::instance;
    // Without this canvas `uiab` stays null, and ability steps are then not offered.
    if (const SceneObject* canvas = Find("Canvas_AbilityButtons"))
        uiab = canvas->GetComponentInChildren<UIAbilityButton>();
    hand = Find("Hand");
    towerArrow = object().FindChild("TowerArrow");
    // Has to be set before Refresh, which reads the next step from it.
    plan = TutorialPlan(Saved().GetInt("skyhawkSelected"), Saved().GetInt("fireballSelected"));
    Refresh();
}

void TutorialController::OnLateFrame() {
    // The tower's place on the screen can change from frame to frame, so the arrow is placed anew
    // in each, 70 pixels above it.
    if (towerArrow && towerArrowTower)
        towerArrow->transform().SetPosition(ScreenPoint(towerArrowTower->GetPos()) + arrowLift);
}

void TutorialController::AddTower(UnitTower* tower) {
    for (SceneObject* glow : Scene::FindObjects([](SceneObject& each) { return each.name == "GreenGlow"; }))
        glow->SetActive(false);
    SetShown(towerArrow, false);
    // OfferUpgrade sets it again if an upgrade is still the next step.
    towerArrowTower = nullptr;

    const std::string id = MapId(*tower);
    // The event comes for upgrades as well as for new towers. An id not seen before is a new
    // building; a known one counts only in the Upgrade state, by its index. If the second tower
    // built is upgraded, that index is 1.
    const auto known = std::ranges::find(towerNodeIDMapping, id);
    if (known == towerNodeIDMapping.end()) {
        towerNodeIDMapping.push_back(id);
        plan.Count(BUILD_TOWER, tower->unitName, waveIdx);
    } else if (tower->constructState == UnitTower::_ConstructState::Upgrade) {
        plan.CountUpgrade(static_cast<int>(known - towerNodeIDMapping.begin()), waveIdx);
    }
    Refresh();
}

void TutorialController::OnActivateAbility(Ability* ability) {
    Log::Info("ability: " + ability->name);
    plan.Count(ACTIVATE_ABILITY, ability->name, waveIdx);
    Refresh();
}

void TutorialController::OnNewWave(int wave) {
    waveIdx = wave;
    Refresh();
}

void TutorialController::OnShowUgradeWindow(UnitTower* tower) {
    SetShown(towerArrow, false);
    GameObjectTools::SetActive("ButtonSell", false);
    // With no upgrade on offer `towerArrowTower` is null, so the list is hidden for whichever
    // tower is opened.
    GameObjectTools::SetActive("UpgradeButtonList", towerArrowTower == tower);
}

void TutorialController::onDoneSpawningWave(const Wave& wave) {
    Log::Info(fmt::format("done spawning {}", wave.waveIdx));
}

void TutorialController::Refresh() {
    // Events can arrive before Begin has found the build bar. They are left at counting, and Begin
    // itself makes the first offer.
    if (!uibb) return;
    // The order matters: this stops the old guide, and NextActiveElement may start the new one.
    DeactivateButtons();
    Advise("");
    NextActiveElement();
}

void TutorialController::Advise(std::string_view topic) {
    // A topic "Build" shows the child "AdviceBuild" and hides its siblings. The empty topic leaves
    // just a child named "Advice", if there is one.
    if (const SceneObject* advice = object().FindChild("Advice"))
        for (SceneObject* each : advice->ChildrenSnapshot())
            each->SetActive(each->name == fmt::format("Advice{}", topic));
    SetShown(object().FindChild("SpawnArrow"), topic == "Spawn");
}

void TutorialController::DeactivateButtons() {
    // Comes first, since a guide still in its delay would enable its button again after the loops
    // below.
    StopRoutine(guide_);
    SetShown(hand, false);
    for (UIButton& button : uibb->buildButtons) {
        UIBuildButton::RemoveCallback(button);
        ShowAsUsable(button, false);
    }
    if (!uiab) return;
    for (const UIButton& button : uiab->abilityButtons) {
        // At most one mark for each button, as GuideAbility takes away only one.
        if (!button.rootObj->FindChild(disabledMark)) CreateObject(disabledMark, button.rootObj);
        if (button.button) button.button->SetEnabled(false);
        ShowAsUsable(button, false);
    }
}

void TutorialController::NextActiveElement() {
    // Only the first wave waits to be called.
    if (waveIdx == 0 && plan.Outstanding(BUILD_TOWER, waveIdx).empty()) return Advise("Spawn");
    // An offer that can't be made now returns without advice, which Refresh has already cleared.
    switch (plan.NextType()) {
        case BUILD_TOWER: return OfferBuild();
        case UPGRADE_TOWER: return OfferUpgrade();
        case ACTIVATE_ABILITY: return OfferAbility();
    }
}

void TutorialController::OfferBuild() {
    const auto& towers = uibb->buildableList;
    for (const auto* step : plan.Outstanding(BUILD_TOWER, waveIdx)) {
        const auto tower = std::ranges::find(towers, step->name, [](const UnitTower* each) { return each->unitName; });
        // A step whose tower is not in the build list is passed over, and the first one that can
        // be built is offered.
        if (tower == towers.end()) continue;
        // Platforms are numbered from 1: after two builds the next is "BuildPlatform_3".
        ActivateBuildPlatform(plan.BuildsDone() + 1);
        // The index comes from `buildableList` but picks from `buildButtons`, so both lists must
        // keep the same order.
        guide_ = StartRoutine(GuideBuild(static_cast<int>(tower - towers.begin())));
        return Advise("Build");
    }
}

void TutorialController::OfferUpgrade() {
    const auto steps = plan.Outstanding(UPGRADE_TOWER, waveIdx);
    // The step names its tower by its place in the order of building. With two towers built, a
    // step for index 2 has to wait.
    if (steps.empty() || steps[0]->tower >= std::ssize(towerNodeIDMapping)) return;
    for (UnitTower* tower : TowerManager::GetActiveTowerList()) {
        if (MapId(*tower) != towerNodeIDMapping[steps[0]->tower]) continue;
        towerArrowTower = tower;
        // A panel that is open already has had its upgrade button hidden.
        const UITowerSelect* panel = UITowerSelect::instance;
        panel && panel->showing && panel->sTower == tower ? OnShowUgradeWindow(tower) : ShowTowerArrow();
        return Advise("Upgrade");
    }
}

void TutorialController::OfferAbility() {
    const auto steps = plan.Outstanding(ACTIVATE_ABILITY, waveIdx);
    if (steps.empty() || !uiab || !AbilityManager::IsEnabled()) return;
    for (int i = 0; i < std::ssize(uiab->abilityButtons); ++i) {
        // The same index is used for the ability and for its button, so their orders must agree.
        if (AbilityManager::GetAbility(i)->name != steps[0]->name) continue;
        guide_ = StartRoutine(GuideAbility(i));
        return Advise("Ability");
    }
}

void TutorialController::ActivateBuildPlatform(int number) {
    activeBuildPlatform = Find("BuildPlatform_" + std::to_string(number));
    // With no such platform the field is null, and GuideBuild then enables the button without
    // showing the hand.
    if (!activeBuildPlatform) return;
    if (auto* collider = activeBuildPlatform->GetComponent<BoxCollider>()) collider->SetEnabled(true);
    SetShown(activeBuildPlatform->FindChild("GreenGlow"), true);
}

void TutorialController::ShowTowerArrow() {
    // The event for a closed panel also ends up here, and there may be no tower to upgrade.
    if (!towerArrowTower) return;
    SetShown(towerArrow, true);
    // Places the arrow at once, so that it isn't seen at its former position.
    OnLateFrame();
}

Routine TutorialController::GuideBuild(int buttonIdx) {
    co_await WaitForSeconds(enableDelay);
    UIButton& button = uibb->buildButtons[buttonIdx];
    uibb->SetCallback(button);
    ShowAsUsable(button, true);
    // MoveHand starts from this button, so it must be set before the first move.
    current = button.rootObj;

    co_await WaitForSeconds(handDelay);
    while (hand && activeBuildPlatform) co_await MoveHand(activeBuildPlatform, platformReach);
}

Routine TutorialController::GuideAbility(int buttonIdx) {
    co_await WaitForSeconds(enableDelay);
    const UIButton& button = uiab->abilityButtons[buttonIdx];
    // Out of the button at once: disabling it again in this frame must add a mark that lasts.
    if (SceneObject* mark = button.rootObj->FindChild(disabledMark)) {
        mark->SetParent(nullptr);
        Destroy(mark);
    }
    ShowAsUsable(button, true);
    current = button.rootObj;

    co_await WaitForSeconds(handDelay);
    while (hand) {
        // Chosen anew in each round, as the last target may be gone. With no creep the hand is
        // hidden and the loop looks again after the rest.
        if (SceneObject* creep = LastCreep())
            co_await MoveHand(creep, creepReach);
        else
            hand->SetActive(false);
        co_await WaitForSeconds(handRestSeconds);
    }
}

Routine TutorialController::MoveHand(Ref<SceneObject> target, float reach) {
    Transform& place = hand->transform();
    hand->SetActive(true);
    place.SetPosition(current->transform().position());
    // The wait is inside the loop and runs at least once, so GuideBuild's endless loop yields even
    // if the hand is already within reach. At a speed of 0.1 a distance of 200 pixels shrinks to
    // 180, then 162, and falls below a reach of 40 after 16 steps.
    do {
        // Worked out in each step, because a creep may walk on while the hand is under way.
        handDestinationPosition = ScreenPoint(target->transform().position());
        place.SetPosition(Lerp(place.position(), handDestinationPosition, speed));
        // Longer under fast forward, so that the hand keeps its speed on the screen.
        co_await WaitForSeconds(handStepSeconds * std::max(Time::Scale(), 1.f));
    } while (target && target->activeInHierarchy() && Distance(place.position(), handDestinationPosition) > reach);
}

}  // namespace Garvek
