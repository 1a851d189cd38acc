/*
 * Sends seeded random input to a level under four sets of level options and checks after every 60
 * acts that the level can still be paused and resumed. The rounds go on until about 600 seconds
 * are counted; then no problem may have been reported, and the pause screen must still lead to the
 * main menu.
 */
#include "ui/Monkey.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

/// Closes whatever is open, as a player who wants to go on would.
void ReturnToTheMap(PlayedLevel& game) {
    game.UseTouch(false);
    game.Run(0.3);
    for (const char* way :
         {"StarsEarned/ButtonBox", "CoinsLeft/ButtonBox", "DifficultyBonus/ButtonBox", "LevelCompleteBonus/ButtonBox",
          "OKButtonBox", "WaysOut/ButtonRestart", "ButtonResume", "ButtonClose", "ButtonCameraDone"})
        if (game.IsShown(way)) game.Tap(way);
}

class RandomInput : public testing::TestWithParam<const char*> {};

TEST_P(RandomInput, TenMinutesLeaveALevelThatCanBePausedResumedAndLeft) {
    PlayedLevel game;
    Monkey monkey(game, 7);
    for (const char* key : {"nukeSelected", "fireballSelected", "poisonSelected"}) game.store().SetInt(key, 50);
    game.store().SetInt("Diamond", 100);
    game.Enter(GetParam());
    const std::string level = Scene::Name();
    for (double played = 0; played < 600;) {
        const double start = Time::PreciseNow();
        for (int i = 0; i < 60; ++i) {
            monkey.Act();
            // An act may have led out of the level, so it is opened again by name and the
            // remaining acts go on there.
            if (Scene::Name() != level) game.Open(level);
        }
        ReturnToTheMap(game);
        if (GameControl::IsGameOver()) ReturnToTheMap(game);  // it ended while the screens were being closed
        // The acts may have left the level paused. Resuming it first gives the clicks below a
        // known start: running, then 0, then running again.
        if (Time::Scale() == 0) game.Click("ButtonPause");
        ASSERT_GE(Time::Scale(), 1);
        game.Click("ButtonPause");
        // A game that ended meanwhile need not freeze on this click, so the round stops here and
        // its time is not counted.
        if (GameControl::IsGameOver()) continue;
        ASSERT_EQ(Time::Scale(), 0);
        game.Click("ButtonPause");
        played += Time::PreciseNow() - start;
    }
    EXPECT_THAT(game.Problems(), testing::IsEmpty());

    game.Tap("ButtonMenu");
    game.Tap("PauseScreen/ButtonMainMenu");
    EXPECT_EQ(Scene::Name(), "01_MainMenu");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RandomInput,
    testing::Values("", "freeForm: true, rig: FreeCameraRig, interface: {targetMode: SelectNDeploy, perkLayout: Tree}",
                    "perks: {useRscManagerForCost: true}, interface: {buildMode: PointNBuild, ring: true}",
                    "rig: MapCameraRig, interface: {buildMode: PointNBuild, touchMode: true}"));

}  // namespace

}  // namespace Garvek
