#include "ui/hud/UIHUD.h"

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

}  // namespace

}  // namespace Garvek
