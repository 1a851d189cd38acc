#include "ui/hud/UIHUD.h"

#include <functional>

#include "level/state/Garvek.h"
#include "level/waves/SpawnManager.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

TEST(HeadUpDisplay, ShowsTheStateOfTheLevel) {
    PlayedLevel game;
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
    EXPECT_FALSE(game.IsShown("EnergyDivider"));
    EXPECT_TRUE(game.IsShown("RscDivider"));
}

TEST(HeadUpDisplay, TheWaveCallCountsDownToTheNextWave) {
    PlayedLevel game;
    game.Enter();
    SpawnManager::instance->spawnCDType = SpawnManager::_SpawnCDType::Spawned;
    game.Click("ButtonSpawn");
    EXPECT_FALSE(game.IsShown("ButtonSpawn"));

    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("SpawnTimer"); }));
    EXPECT_TRUE(game.IsShown("ButtonSpawn"));
    EXPECT_THAT(game.TextOf("ButtonSpawn"), testing::MatchesRegex(R"(Spawn \([0-9]+\.[0-9]s\))"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("WaveItem") == "2/2"; }, 60));
    game.RunFrames();
    EXPECT_EQ(game.TextOf("ButtonSpawn"), "Spawn");
    EXPECT_FALSE(game.IsShown("SpawnTimer"));
}

TEST(TimeControls, EveryWayOfPausingResumesAtTheRightSpeedAndStep) {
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
        if (scale > 0) {
            EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f * scale);
        }
    }
}

// Space is the pause button's key: it acts only where a click could press the button, and never while a screen
// holds the clock, which that screen gives back as it found it.
TEST(TimeControls, SpaceActsOnlyWhereThePauseButtonCanBePressed) {
    const auto end = [](bool won) {
        return [won](PlayedLevel& game) {
            won ? GameControl::EndGame() : GameControl::LostLife(GameControl::GetLife());
            game.Run(0.3);
        };
    };
    const struct {
        const char* open;
        std::string values;
        std::function<void(PlayedLevel&)> steps;
        bool acts;
    } cases[] = {
        {"nothing", "", [](PlayedLevel&) {}, true},
        {"the tower panel", "",
         [](PlayedLevel& game) {
             game.Build(PlayedLevel::gatling, 0, 0);
             game.Tap(PlayedLevel::At(0, 0));
             ASSERT_TRUE(game.IsShown("TowerCard"));
         },
         true},
        {"a tooltip", "",
         [](PlayedLevel& game) {
             game.MoveTo(game.PointOn(PlayedLevel::BuildButton(PlayedLevel::flame)));
             ASSERT_EQ(game.TextOf("TooltipName"), "Flame Tower");
         },
         true},
        {"a popup message", "", [](PlayedLevel&) { PopupMessage("Not enough coins"); }, true},
        {"the tutorial's advice", "interface: {tutorial: true}",
         [](PlayedLevel& game) { ASSERT_TRUE(game.IsShown("AdviceBuild")); }, true},
        {"the camera controls", "", [](PlayedLevel& game) { game.Tap("ButtonCamera"); }, false},
        {"the pause screen", "", [](PlayedLevel& game) { game.Tap("ButtonMenu"); }, false},
        {"the perk screen", "", [](PlayedLevel& game) { game.Tap("ButtonPerk"); }, false},
        {"the level's end after a win", "", end(true), false},
        {"the level's end after a defeat", "", end(false), false},
        {"an explanation on the level's end", "",
         [&](PlayedLevel& game) {
             end(true)(game);
             game.Tap("Text_CoinsLeft/InfoButton");
         },
         false},
        {"the lack of diamonds for a play-on", "",
         [&](PlayedLevel& game) {
             end(false)(game);
             game.Tap("ButtonPlayOn");
             ASSERT_TRUE(game.IsShown("NotEnougDiamonds"));
         },
         false},
    };
    for (const auto& [open, values, steps, acts] : cases) {
        SCOPED_TRACE(open);
        PlayedLevel game;
        game.Enter(values);
        game.Tap("ButtonFF");
        steps(game);
        const float scale = Time::Scale();
        const std::string icon = game.SpriteOf("ButtonPause/Image");
        game.PressKey(Key::Space);
        game.RunFrames();
        EXPECT_EQ(Time::Scale(), acts ? 0 : scale);
        EXPECT_EQ(game.SpriteOf("ButtonPause/Image"), acts ? "Play" : icon);
    }
}

// The level's end lies over the pause button, so a Space there leaves the clock to the wave that a play-on replays.
TEST(TimeControls, APlayOnAfterSpaceOnTheLevelsEndPlaysAtOnce) {
    PlayedLevel game;
    game.store().SetInt("Diamond", 40);
    game.Enter();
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
    EXPECT_NEAR(Time::PreciseNow() - before, 1, 0.1);
}

}  // namespace

}  // namespace Garvek
