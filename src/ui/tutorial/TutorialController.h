#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/Prelude.h"
#include "ui/tutorial/TutorialPlan.h"

namespace Garvek {

class Ability;
class UIAbilityButton;
class UIBuildButton;
class UIButton;
class UnitTower;
struct Wave;

/// Leads the player through the tutorial's plan. Only the control that comes next can be used; a hand shows where it
/// is dragged to, and an arrow which tower to upgrade.
class TutorialController : public Component {
public:
    float speed = 0.1f;  ///< the share of the remaining way that the hand moves in each step

    TutorialPlan plan;
    int waveIdx = 0;                              ///< the number of the last wave called
    std::vector<std::string> towerNodeIDMapping;  ///< where each tower stands, in the order of building
    Ref<UIBuildButton> uibb;
    Ref<UIAbilityButton> uiab;
    Ref<SceneObject> hand, towerArrow;
    Vec3 handDestinationPosition{0};
    Ref<SceneObject> current;  ///< the button that the hand starts from
    Ref<SceneObject> activeBuildPlatform;
    Ref<UnitTower> towerArrowTower;

    static void Describe(Fields<TutorialController>& fields) { fields.Add("speed", &TutorialController::speed); }
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void AddTower(UnitTower* tower);
    void OnActivateAbility(Ability* ability);
    void OnNewWave(int wave);
    void OnShowUgradeWindow(UnitTower* tower);
    void OnHideUgradeWindow(UnitTower*) { ShowTowerArrow(); }
    void onDoneSpawningWave(const Wave& wave);

private:
    Routine Begin();
    void Refresh();
    /// Shows the commander's advice on that topic, and hides any other.
    void Advise(std::string_view topic);
    void DeactivateButtons();
    void NextActiveElement();
    void OfferBuild();
    void OfferUpgrade();
    void OfferAbility();
    void ActivateBuildPlatform(int number);
    void ShowTowerArrow();

    Routine GuideBuild(int buttonIdx);
    Routine GuideAbility(int buttonIdx);
    /// From the button towards `target`, until it is within `reach` pixels or the target is gone.
    Routine MoveHand(Ref<SceneObject> target, float reach);

    RoutineHandle guide_;  ///< enables the next button after a moment, then moves the hand
};

}  // namespace Garvek
