#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

/// Presses, drags, pinches and scrolls at random, and often on a button.
class Monkey : public PlayedLevel {
public:
    explicit Monkey(std::uint64_t seed) : dice_(seed) {
        for (const char* key : {"nukeSelected", "fireballSelected", "poisonSelected"}) store().SetInt(key, 50);
        store().SetInt("Diamond", 100);
    }

    void Act() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        switch (dice_.Range(0, 12)) {
            case 0: return Pinch(from, dice_.Range(20.f, 300.f), dice_.Range(20.f, 300.f), 0.1);
            case 1: return TurnWheel(dice_.Range(-5.f, 5.f));
            case 2: return PressKey(Key::Space);
            case 3: return UseTouch(false), Click(from, PointerButton::Secondary);
            case 4: return Run(dice_.Range(0.f, 2.f));
            case 5:
            case 6:
            case 7: return Drag(from, to, dice_.Range(0.02f, 0.4f));
            default: return Click(from);
        }
    }

    /// Closes whatever is open, as a player who wants to go on would.
    void ReturnToTheMap() {
        UseTouch(false);
        Run(0.3);
        for (const char* way : {"StarsEarned/ButtonBox", "CoinsLeft/ButtonBox", "DifficultyBonus/ButtonBox",
                                "LevelCompleteBonus/ButtonBox", "OKButtonBox", "WaysOut/ButtonRestart", "ButtonResume",
                                "ButtonClose", "ButtonCameraDone"})
            if (IsShown(way)) Tap(way);
    }

private:
    Vec2 AnyPoint() {
        const float kind = dice_.Value();
        if (kind < 0.3f) return At(dice_.Range(-3.f, 3.f), dice_.Range(-1.f, 1.f));
        const auto buttons = Scene::FindComponents<Button>();
        if (kind < 0.8f && !buttons.empty())
            return buttons[dice_.Range(0, static_cast<int>(buttons.size()))]->transform().position();
        return {dice_.Range(-20.f, 1386.f), dice_.Range(-20.f, 788.f)};
    }

    Random dice_;
};

class RandomInput : public testing::TestWithParam<const char*> {};

TEST_P(RandomInput, TenMinutesLeaveALevelThatCanBePausedResumedAndLeft) {
    Monkey game(7);
    game.Enter(GetParam());
    const std::string level = Scene::Name();
    for (double played = 0; played < 600;) {
        const double start = Time::PreciseNow();
        for (int i = 0; i < 60; ++i) {
            game.Act();
            if (Scene::Name() != level) game.Open(level);
        }
        game.ReturnToTheMap();
        if (GameControl::IsGameOver()) game.ReturnToTheMap();  // it ended while the screens were being closed
        if (Time::Scale() == 0) game.Click("ButtonPause");
        ASSERT_GE(Time::Scale(), 1);
        game.Click("ButtonPause");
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
