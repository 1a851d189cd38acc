/*
 * Plays the ability bar through the pointer and checks what its buttons, the pending selection and
 * the ability manager then say. Buttons and abilities share their index, so button 1 and
 * GetAbility(1) both mean the fire ball until a perk replaces it. The tests cover use and refusal,
 * selecting and cancelling in both target modes, touch, and perks that change the bar.
 */
#include "ui/bars/UIAbilityButton.h"

#include "combat/abilities/AbilityManager.h"
#include "ui/PlayedLevel.h"
#include "ui/bars/UIBuildButton.h"
#include "ui/input/UIControl.h"

namespace Garvek {
namespace {

const std::string nuke = PlayedLevel::AbilityButton(0), fireBall = PlayedLevel::AbilityButton(1),
                  thunder = PlayedLevel::AbilityButton(2);
constexpr int fireBallID = 2, repairID = 8, beaconID = 12;

class AbilityBar : public PlayedLevelTest {
protected:
    // Must be in the store before a test calls Enter. The value 2 is the number of uses, which the
    // buttons then show as "2/2".
    AbilityBar() {
        for (const char* key : {"nukeSelected", "fireballSelected", "thunderSelected"}) store().SetInt(key, 2);
    }
};

TEST_F(AbilityBar, AnAbilityDraggedToTheMapFiresThenCoolsDownThenRunsOut) {
    Enter();
    Drag(PointOn(fireBall), At(0, 3));
    EXPECT_EQ(TextOf(fireBall), "1/2");
    EXPECT_TRUE(IsLit(fireBall, "ImageAlt"));
    // A drag fires on release and leaves no selection behind that would need clearing.
    EXPECT_FALSE(IsShown("ButtonClearSelect"));
    Tap(fireBall);
    EXPECT_TRUE(Says("Ability is on cooldown"));
    EXPECT_LT(UIAbilityButton::instance->cooldownSlider[1]->value(), 0.5f);

    ASSERT_TRUE(RunUntil([&] { return !IsLit(fireBall, "ImageAlt"); }, 60));
    Drag(PointOn(fireBall), At(0, 3));
    // The first cooldown ended within 60 seconds, so after another 60 it can't be what keeps the
    // alternate image lit: the two uses are spent.
    Run(60);
    EXPECT_TRUE(IsLit(fireBall, "ImageAlt"));
    Tap(fireBall);
    EXPECT_TRUE(Says("Use limit exceeded"));

    // The nuke has not been used yet, so neither cooldown nor use limit can refuse it, only the
    // emptied resource.
    AbilityManager::instance->rsc = 0;
    Tap(nuke);
    EXPECT_TRUE(Says("Insufficient resource"));
}

// Choosing the fire ball takes the selection over from the thunder. The release of that choosing
// tap must not count as aiming. The tap on the tower then fires, and the tap at (2, 3) finds
// nothing selected, which leaves one use for the fire ball and none for the thunder.
TEST_F(AbilityBar, ASelectionOutlastsItsOwnReleaseAndFiresOnce) {
    for (const std::string mode : {"DragNDrop", "SelectNDeploy"}) {
        Enter("interface: {targetMode: " + mode + "}");
        Build(gatling, 0, 0);
        Tap(thunder);
        Tap(fireBall);
        EXPECT_FALSE(IsLit(thunder));
        EXPECT_TRUE(IsLit(fireBall));

        Tap(At(0, 0));
        EXPECT_FALSE(IsShown("TowerCard")) << "aiming at a tower does not select it";
        Tap(At(2, 3));
        EXPECT_EQ(AbilityManager::GetAbility(1)->useCount, 1) << mode;
        EXPECT_EQ(AbilityManager::GetAbility(2)->useCount, 0) << mode;
    }
}

// All three ways run in one level for each mode, so a use that slipped through after any cancel
// would still show in the later rounds, as "1/2" in place of "2/2".
TEST_F(AbilityBar, ASelectionCanBeCancelledInThreeWays) {
    const std::function<void()> ways[] = {
        [&] { Tap(fireBall); },
        [&] { Tap("ButtonClearSelect"); },
        [&] { Click(At(0, 0), PointerButton::Secondary); },
    };
    for (const std::string mode : {"DragNDrop", "SelectNDeploy"}) {
        Enter("interface: {targetMode: " + mode + "}");
        for (const auto& cancel : ways) {
            Tap(fireBall);
            ASSERT_TRUE(UIControl::InTargetSelectionMode());
            cancel();
            EXPECT_FALSE(IsLit(fireBall));
            EXPECT_FALSE(IsShown("ButtonClearSelect"));
            Tap(At(0, 3));
            EXPECT_EQ(TextOf(fireBall), "2/2") << mode;
        }
    }
}

TEST_F(AbilityBar, AnArmedAbilityEndsWithTheLevel) {
    Enter("interface: {targetMode: SelectNDeploy}");
    Tap(thunder);
    ASSERT_EQ(UIControl::GetPendingAbilityIdx(), 2);
    Enter("interface: {targetMode: SelectNDeploy}");
    // The pending index is read through a static function, so a selection could leak into the next
    // level; -1 stands for none.
    EXPECT_EQ(UIControl::GetPendingAbilityIdx(), -1);
}

// The nuke needs no target, so its first tap only arms it and the second fires. For the fire ball
// the tap on the ground already is the second step.
TEST_F(AbilityBar, TouchModeAsksForASecondTapOnlyWithoutATarget) {
    Enter("interface: {touchMode: true}");
    UseTouch(true);
    Tap(nuke);
    EXPECT_EQ(TextOf(nuke), "2/2");
    Tap(nuke);
    EXPECT_EQ(TextOf(nuke), "1/2");

    Tap(fireBall);
    Tap(At(0, 3));
    EXPECT_EQ(TextOf(fireBall), "1/2");
}

/// Does what perks that were carried over do when a level starts.
struct CarriedPerks : Component {
    void OnStart() override {
        // The order matters: the repair ability first takes the fire ball's slot, then the fire
        // ball is added again at the end. Three abilities become four, with the repair ability at
        // index 1.
        AbilityManager::AddAbility(repairID, fireBallID);
        AbilityManager::AddAbility(fireBallID);
        TowerManager::AddBuildable(beaconID);
    }
};

TEST_F(AbilityBar, PerksLeaveOneButtonForEachEntryWhetherTheyComeBeforeTheBarsStartOrAfter) {
    RegisterComponent<CarriedPerks>("CarriedPerks");
    for (const bool before : {true, false}) {
        // Listed among the scene's objects, the perks start along with the level; otherwise they
        // are added once the bar has already run its first frames.
        Enter("", before ? "- CarriedPerks: {}" : "");
        if (!before) CreateObject("Perks").AddComponent<CarriedPerks>();
        RunFrames(2);

        ASSERT_EQ(UIAbilityButton::instance->abilityButtons.size(), 4);
        EXPECT_EQ(UIAbilityButton::instance->abilityButtons[1].imgMain->sprite, AbilityManager::GetAbility(1)->icon);
        EXPECT_EQ(AbilityManager::GetAbility(1)->prefabID, repairID);
        EXPECT_EQ(UIBuildButton::instance->buildButtons.size(), 4);
    }
}

}  // namespace

}  // namespace Garvek
