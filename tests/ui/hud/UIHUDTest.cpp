/*
 * Checks the head-up display and above all who may change the clock. Time scale and fixed step
 * belong together: pause, Space and the speed button change them, while panels and screens hold
 * the clock and give it back when they close. Two tables drive most of this, one of press
 * sequences with the speed they end at, and one that crosses each open panel with each control.
 */
#include "ui/hud/UIHUD.h"

#include <functional>

#include "level/state/Garvek.h"
#include "level/utilities/GameSpeed.h"
#include "level/waves/SpawnManager.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

TEST(HeadUpDisplay, ShowsTheStateOfTheLevel) {
    PlayedLevel game;
    // Diamonds and difficulty are stored before Enter, since the level shows them from its start.
    game.store().SetInt("Diamond", 7);
    game.store().SetInt("difficulty", 3);
    game.Enter();
    GameControl::LostLife(3);
    EXPECT_EQ(game.TextOf("LifeItem"), "17/20");
    EXPECT_EQ(game.TextOf("WaveItem"), "1/2");
    EXPECT_EQ(game.TextOf("EnergyItem"), "100/100");
    EXPECT_EQ(game.TextOf("DiamondContent"), "7");
    EXPECT_EQ(game.TextOf("DifficultyMode"), "insane");
    EXPECT_EQ(game.Find("DifficultyMode").GetComponent<Label>()->color, Color::red);
    EXPECT_EQ(game.SpriteOf("DifficultyRankIcon"), "DifficultyInsane");
}

TEST(HeadUpDisplay, NoSeparatorFollowsTheLastGroup) {
    PlayedLevel game;
    game.Enter("perks: {useRscManagerForCost: true}");
    EXPECT_FALSE(game.IsShown("PerkPointItem"));
    // Without perk points the energy is the last group, so the divider after it goes, while the
    // one between resources and energy stays.
    EXPECT_FALSE(game.IsShown("EnergyDivider"));
    EXPECT_TRUE(game.IsShown("RscDivider"));
}

TEST(HeadUpDisplay, TheWaveCallCountsDownToTheNextWave) {
    PlayedLevel game;
    game.Enter();
    // Set after Enter because the instance comes with the level. In this mode the countdown to the
    // next wave shows while the button offers to call it early.
    SpawnManager::instance->spawnCDType = SpawnManager::_SpawnCDType::Spawned;
    game.Click("ButtonSpawn");
    EXPECT_FALSE(game.IsShown("ButtonSpawn"));

    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("SpawnTimer"); }));
    EXPECT_TRUE(game.IsShown("ButtonSpawn"));
    EXPECT_THAT(game.TextOf("ButtonSpawn"), testing::MatchesRegex(R"(Spawn \([0-9]+\.[0-9]s\))"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("WaveItem") == "2/2"; }, 60));
    // The wave text and the button need not change in the same frame, so the button gets one more
    // to catch up.
    game.RunFrames();
    EXPECT_EQ(game.TextOf("ButtonSpawn"), "Spawn");
    EXPECT_FALSE(game.IsShown("SpawnTimer"));
}

TEST(TimeControls, EveryWayOfPausingResumesAtTheRightSpeedAndStep) {
    // The speed button switches between 1 and 3 and does not end a pause. A Space under an open
    // menu or perk screen is lost, so in the longest row ButtonResume returns to the earlier pause
    // at 0, and only the last Space resumes at 3. A restart goes back to 1.
    const struct {
        std::vector<std::string> presses;
        float scale;
    } cases[] = {
        {{"ButtonFF"}, 3},
        {{"ButtonFF", "ButtonFF"}, 1},
        {{"ButtonPause", "ButtonFF"}, 0},
        {{"ButtonFF", "ButtonPause", "ButtonPause"}, 3},
        {{"ButtonFF", "ButtonPause", "Space"}, 3},
        {{"ButtonFF", "Space", "Space"}, 3},
        {{"Space", "ButtonPause"}, 1},
        {{"ButtonFF", "ButtonMenu", "Space"}, 0},
        {{"ButtonFF", "ButtonPerk", "Space"}, 0},
        {{"ButtonFF", "ButtonPause", "ButtonMenu", "Space", "ButtonResume", "Space"}, 3},
        {{"ButtonFF", "ButtonMenu"}, 0},
        {{"ButtonFF", "ButtonMenu", "ButtonResume"}, 3},
        {{"ButtonFF", "ButtonPerk", "ButtonClose"}, 3},
        {{"ButtonFF", "ButtonCamera", "ButtonMenu", "ButtonResume", "ButtonCameraDone"}, 3},
        {{"ButtonFF", "ButtonPause", "ButtonMenu", "ButtonRestart"}, 1},
    };
    for (const auto& [presses, scale] : cases) {
        SCOPED_TRACE(testing::PrintToString(presses));
        PlayedLevel game;
        game.Enter();
        for (const std::string& press : presses) press == "Space" ? game.PressKey(Key::Space) : game.Tap(press);
        game.RunFrames();
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_EQ(game.SpriteOf("ButtonPause/Image"), scale == 0 ? "Play" : "Pause");
        // The step grows with the scale, 0.02 * 3 = 0.06, so that physics runs equally often in
        // real time. At scale 0 the step is not checked.
        if (scale > 0) {
            EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f * scale);
        }
    }
}

/// Holds the clock at twice the speed, which no holder in the game does, to show that the rule is about who holds the
/// clock and not about the speed that it is held at.
struct FastClockHolder final : Component, ClockHolder {
    float cachedTimeScale = 1, cachedStep = 0;
    bool open = false;

    void Open() {
        open = true;
        // Both values have to be read before SetGameSpeed overwrites them; Close could not give
        // the clock back otherwise.
        cachedTimeScale = Time::Scale();
        cachedStep = Time::FixedStep();
        SetGameSpeed(2);
    }
    void Close() {
        open = false;
        Time::SetScale(cachedTimeScale);
        Time::SetFixedStep(cachedStep);
    }
    bool HoldsClock() const override { return open; }
};

// The clock's controls are the pause button, Space (its key) and the speed button. Each acts only where a click could
// press its button, and never while a panel or screen holds the clock, whether or not anything covers the button:
// the holder gives the clock back as it found it.
TEST(TimeControls, TheClocksControlsActOnlyWhereTheirButtonCanBePressedAndNothingHoldsTheClock) {
    const auto end = [](bool won) {
        return [won](PlayedLevel& game) {
            // A defeat is brought about by taking all remaining lives at once.
            won ? GameControl::EndGame() : GameControl::LostLife(GameControl::GetLife());
            game.Run(0.3);
        };
    };
    const auto tap = [](std::vector<std::string> buttons) {
        return [buttons](PlayedLevel& game) {
            for (const std::string& button : buttons) game.Tap(button);
        };
    };
    // Each row says what is open while a control is used. The presses in `first` come before
    // `steps` and set the speed that a holder finds, 3 by default. `acts` tells whether the
    // controls must still work, and a null `close` means that no clock is given back in that case.
    // The steps return void, as the ASSERT macros inside them require.
    const struct {
        const char* open;
        std::string values;
        std::function<void(PlayedLevel&)> steps;
        bool acts;
        std::function<void(PlayedLevel&)> close;  ///< gives a held clock back
        std::vector<std::string> first = {"ButtonFF"};
    } cases[] = {
        {"nothing", "", [](PlayedLevel&) {}, true, nullptr},
        {"the tower panel", "",
         [](PlayedLevel& game) {
             game.Build(PlayedLevel::gatling, 0, 0);
             game.Tap(PlayedLevel::At(0, 0));
             ASSERT_TRUE(game.IsShown("TowerCard"));
         },
         true, nullptr},
        {"a tooltip", "",
         [](PlayedLevel& game) {
             game.MoveTo(game.PointOn(PlayedLevel::BuildButton(PlayedLevel::flame)));
             ASSERT_EQ(game.TextOf("TooltipName"), "Flame Tower");
         },
         true, nullptr},
        {"a popup message", "", [](PlayedLevel&) { PopupMessage("Not enough coins"); }, true, nullptr},
        {"the tutorial's advice", "interface: {tutorial: true}",
         [](PlayedLevel& game) { ASSERT_TRUE(game.IsShown("AdviceBuild")); }, true, nullptr},
        {"the camera controls", "", tap({"ButtonCamera"}), false, tap({"ButtonCameraDone"})},
        {"the pause screen", "", tap({"ButtonMenu"}), false, tap({"ButtonResume"})},
        {"the perk screen", "", tap({"ButtonPerk"}), false, tap({"ButtonClose"})},
        {"the pause screen over the camera controls", "", tap({"ButtonCamera", "ButtonMenu"}), false,
         tap({"ButtonResume", "ButtonCameraDone"})},
        {"a holder that keeps the clock running, over a pause in place",
         "",
         [](PlayedLevel&) { CreateObject("Holder").AddComponent<FastClockHolder>().Open(); },
         false,
         [](PlayedLevel&) { Scene::FindComponents<FastClockHolder>().at(0)->Close(); },
         {"ButtonFF", "ButtonPause"}},
        {"the level's end after a win", "", end(true), false, nullptr},
        {"the level's end after a defeat", "", end(false), false, nullptr},
        {"an explanation on the level's end", "",
         [&](PlayedLevel& game) {
             end(true)(game);
             game.Tap("Text_CoinsLeft/InfoButton");
         },
         false, nullptr},
        {"the lack of diamonds for a play-on", "",
         [&](PlayedLevel& game) {
             end(false)(game);
             game.Tap("ButtonPlayOn");
             ASSERT_TRUE(game.IsShown("NotEnougDiamonds"));
         },
         false, nullptr},
    };
    // A click lands on the button's middle, on whatever lies over it there.
    const auto clickOn = [](std::string button) {
        return [button](PlayedLevel& game) {
            const Rect& rect = *game.Find(button).GetComponent<Rect>();
            game.Tap((Vec2(rect.WorldCorner(0)) + Vec2(rect.WorldCorner(2))) / 2.f);
        };
    };
    const struct {
        const char* name;
        std::function<void(PlayedLevel&)> use;
        // From 3, Space and the pause button lead to 0, and the speed button leads back to 1.
        float scale;  ///< the clock's scale after the control acted, from 3
        const char* icon;
        const char* sprite;
    } controls[] = {
        {"Space", [](PlayedLevel& game) { game.PressKey(Key::Space); }, 0, "ButtonPause/Image", "Play"},
        {"a click on the pause button", clickOn("ButtonPause"), 0, "ButtonPause/Image", "Play"},
        {"a click on the speed button", clickOn("ButtonFF"), 1, "ButtonFF/Image", "FastForward"},
    };
    for (const auto& [open, values, steps, acts, close, first] : cases)
        for (const auto& [name, use, actedScale, icon, sprite] : controls) {
            SCOPED_TRACE(std::string(name) + " with " + open);
            // A new game for each pair, 14 openings by 3 controls, so that no clock state is
            // carried from one pair to the next.
            PlayedLevel game;
            game.Enter(values);
            tap(first)(game);
            // The clock is noted twice: here before anything opens, which is what closing must
            // bring back, and again after `steps`, which is what the control must leave alone. For
            // the FastClockHolder that is 0 here and 2 while it holds; after Close it is 0 again,
            // and the pause button resumes at 3.
            const float before = Time::Scale(), beforeStep = Time::FixedStep();
            steps(game);
            game.RunFrames();
            const float scale = Time::Scale(), step = Time::FixedStep();
            const std::string pauseIcon = game.SpriteOf("ButtonPause/Image"), ffIcon = game.SpriteOf("ButtonFF/Image");
            use(game);
            game.RunFrames();
            // Where the control may act, its effect on scale, icon and step is the whole check,
            // and there is nothing to close.
            if (acts) {
                EXPECT_EQ(Time::Scale(), actedScale);
                EXPECT_EQ(game.SpriteOf(icon), sprite);
                if (actedScale > 0) {
                    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f * actedScale);
                }
                continue;
            }
            // Compared with the values under the holder and not with a fixed number, since holders
            // may keep the clock at different speeds. The icons must stay too, or a button would
            // show a state that the clock is not in.
            EXPECT_EQ(Time::Scale(), scale);
            EXPECT_EQ(Time::FixedStep(), step);
            EXPECT_EQ(game.SpriteOf("ButtonPause/Image"), pauseIcon);
            EXPECT_EQ(game.SpriteOf("ButtonFF/Image"), ffIcon);
            if (!close) continue;
            close(game);
            EXPECT_EQ(Time::Scale(), before);
            EXPECT_EQ(Time::FixedStep(), beforeStep);
            // The pause button then does what it would have done before: it pauses the level, or resumes it at 3.
            game.Tap("ButtonPause");
            EXPECT_EQ(Time::Scale(), before == 0 ? 3 : 0);
        }
}

// The level's end lies over the pause button, so a Space there leaves the clock to the wave that a play-on replays.
TEST(TimeControls, APlayOnAfterSpaceOnTheLevelsEndPlaysAtOnce) {
    PlayedLevel game;
    game.store().SetInt("Diamond", 40);
    game.Enter();
    // Read before the defeat, as the speed that the play-on has to return to.
    const float scale = Time::Scale();
    GameControl::LostLife(GameControl::GetLife());
    game.Run(0.3);
    game.PressKey(Key::Space);
    game.RunFrames();
    game.Tap("ButtonPlayOn");
    ASSERT_FALSE(GameControl::IsGameOver());
    EXPECT_EQ(Time::Scale(), scale);
    const double before = Time::PreciseNow();
    game.Run(1);
    // The scale alone could look right while time stands still, so the clock itself must move on
    // by about one second during a run of one second.
    EXPECT_NEAR(Time::PreciseNow() - before, 1, 0.1);
}

}  // namespace

}  // namespace Garvek
