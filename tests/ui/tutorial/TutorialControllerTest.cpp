/*
 * Follows the tutorial as a player would, by its arrows, its glowing platforms and its moving
 * hand. Begin sets up a level with platforms and ample coins, CallWave makes later steps fall due,
 * and FollowTheGuide carries out the one step that the screen asks for. The tests check that steps
 * come in order, that none is lost, and that other actions are refused.
 */
#include "ui/tutorial/TutorialController.h"

#include "level/state/Garvek.h"
#include "ui/PlayedLevel.h"
#include "ui/overlays/OverlayPoint.h"

namespace Garvek {
namespace {

class Tutorial : public PlayedLevelTest {
protected:
    // In the order of the bar.
    static constexpr int gatlingButton = 1, plasmaButton = 2;

    void Begin() {
        // Stored before the level is entered, so that the bar offers the towers that the tutorial
        // asks for.
        store().SetString("selectedTower", "Gatling Tower;Plasma Tower;Electrifying Glue Tower");
        Enter("interface: {tutorial: true}", R"(
- repeat: 10
  name: "BuildPlatform_${index}"
  position: [$index, 0, -3]
  rotation: [90, 0, 0]
  BoxCollider: {size: [1, 1, 0], enabled: false}
  BuildPlatform: {}
  children: [{name: GreenGlow, active: false}])");
        // No step may fail for want of coins.
        Coins() = 100000;
        Run(0.2);
    }

    static const TutorialPlan& Plan() { return Scene::FindComponent<TutorialController>()->plan; }

    void CallWave(int wave) {
        // Announces the wave directly, so a test can jump to any number without playing the waves
        // before it.
        OnNewWave(wave);
        Run(0.2);
    }

    /// The buttons that carry the arrow.
    std::vector<std::string> Offered() {
        std::vector<std::string> buttons;
        for (const SceneObject* arrow :
             Scene::FindObjects([](SceneObject& each) { return each.name == "ArrowTutorial"; }))
            buttons.push_back(arrow->parent()->parent()->name + "/" + arrow->parent()->name);
        return buttons;
    }

    /// Does what the marks on the screen ask for, and answers whether there was anything.
    bool FollowTheGuide() {
        if (IsShown("TowerArrow")) {
            // The arrow floats 70 away from its tower, so the tap goes that much beside it.
            Tap(Vec2(Find("TowerArrow").transform().position()) - Vec2(0, 70));
            EXPECT_FALSE(IsShown("ButtonSell"));
            Tap("ButtonUpgrade");
        } else if (const auto buttons = Offered(); buttons.size() == 1) {
            const SceneObject* glow = Scene::FindByName("GreenGlow");
            // A tower goes to the platform that glows. Without a glow the step is an item, which
            // is dropped on the field.
            Drag(PointOn(buttons[0]), glow ? Vec2(ScreenPoint(glow->transform().position())) : At(0, 3));
        } else {
            return false;
        }
        // Long enough for a tower to be finished before the next step is looked for.
        Run(12);
        return true;
    }
};

TEST_F(Tutorial, OnlyTheNextStepCanBeTaken) {
    Begin();
    EXPECT_THAT(Offered(), testing::ElementsAre(BuildButton(gatlingButton)));
    // The wrong tower on the right platform, then the right tower on the wrong one: neither may be
    // built.
    DragTower(plasmaButton, At(1, -3));
    DragTower(gatlingButton, At(2, -3));
    EXPECT_EQ(TowerCount(), 0);

    Build(gatlingButton, 1, -3);
    EXPECT_TRUE(IsShown("BuildPlatform_2/GreenGlow"));
    EXPECT_FALSE(IsShown("BuildPlatform_1/GreenGlow"));
    Build(plasmaButton, 2, -3);
    CallWave(2);
    EXPECT_FALSE(FollowTheGuide());

    CallWave(3);
    // The step due at wave 3 is for the first tower, so the panel of the second offers no upgrade.
    Tap(At(2, -3));
    EXPECT_FALSE(IsShown("UpgradeButtonList"));
    Tap(At(0, 3));
    EXPECT_TRUE(FollowTheGuide());
    EXPECT_EQ(TowerManager::GetActiveTowerList()[0]->level, 1);
}

TEST_F(Tutorial, AnUpgradeThatFallsDueAppearsInThePanelThatIsOpen) {
    Begin();
    Build(gatlingButton, 1, -3);
    Build(plasmaButton, 2, -3);
    Tap(At(1, -3));
    EXPECT_FALSE(IsShown("UpgradeButtonList"));
    CallWave(3);
    EXPECT_TRUE(IsShown("UpgradeButtonList"));
    // With the right panel open already, no arrow needs to point at the tower.
    EXPECT_FALSE(IsShown("TowerArrow"));
}

TEST_F(Tutorial, TheHandTravelsFromTheButtonToThePlatformAgainAndAgain) {
    Begin();
    const auto handIsNear = [&](Vec2 point, float reach) {
        return RunUntil(
            [&] { return IsShown("Hand") && Distance(Vec2(Find("Hand").transform().position()), point) < reach; });
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(handIsNear(Find(BuildButton(gatlingButton)).transform().position(), 30));
        // Both ends are reached in each of two rounds, so the hand must start over after it
        // arrives.
        EXPECT_TRUE(handIsNear(At(1, -3), 2));
    }
}

TEST_F(Tutorial, APlayerWhoHasFallenBehindStillGetsEveryStep) {
    store().SetInt("skyhawkSelected", 2);
    store().SetInt("fireballSelected", 1);
    Begin();
    // All the steps fall due at once and must still be offered one after another. The limit of 40
    // below ends the loop if the guide never does.
    CallWave(36);
    int steps = 0;
    while (steps < 40 && FollowTheGuide()) ++steps;

    // The 3 items are the two and the one stored above.
    EXPECT_EQ(steps, 10 + 18 + 3) << "builds, upgrades and items";
    EXPECT_EQ(TowerCount(), 10);
    EXPECT_TRUE(std::ranges::all_of(Plan().steps(), &TutorialPlan::Step::done));
}

TEST_F(Tutorial, AButtonThatIsDisabledWhileItWaitsStaysDisabled) {
    Begin();
    Build(gatlingButton, 1, -3);
    Press(PointOn(BuildButton(plasmaButton)));
    Run(0.2);
    MoveTo(At(2, -3));
    // Called directly rather than through CallWave, so that no time passes between the wave and
    // the release. The wave comes while the button is held, and the drop must still build the
    // tower without offering the button again.
    OnNewWave(1);
    Release();
    Run(1);
    EXPECT_EQ(TowerCount(), 2);
    EXPECT_THAT(Offered(), testing::IsEmpty());
}

}  // namespace

}  // namespace Garvek
