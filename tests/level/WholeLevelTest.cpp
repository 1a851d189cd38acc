/*
 * Plays a small level from start to game over and checks the outcome, the resources and the saved
 * values, with three turrets beside the road and without them. Outpost describes the scene, and
 * Play fills the store and runs the game; the test parameter shuffles the order in which the
 * objects are created, which must not change the result. A further test records where the creeps
 * stood and compares the records, so one seed has to reproduce a game exactly.
 */
#include <gmock/gmock.h>

#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

/// Three waves of five on a road through a maze, with a rock on it.
TestLevel::Setup Outpost(bool defended, unsigned shuffle = 0) {
    TestLevel::Setup setup{
        .scene = TestLevel::catalogued,
        .control = "life: 8, lifeCap: 8, rscGainOnWin: [0, 1000]",
        .spawner = "autoStart: true, startTimer: 2, " + TestLevel::Waves(3, "spawnCount: 5, speed: 2"),
        .grid = "diagonalNeighbour: true",
        .objects = {TestLevel::Platform("Maze", 0, 0, 7, 5),
                    "{name: Rock, layer: 26, position: [-1, 0, 0], SphereCollider: {radius: 0.4}}",
                    TestLevel::PathThrough("Road", {"[-8, 0, 0]", "Maze", "[8, 0, 0]"}, "dynamicOffset: 0.3")},
        .shuffle = shuffle};
    if (defended)
        for (const char* at : {"[1, 0, 0]", "[2, 0, 2]", "[5, 0, 2]"})
            setup.objects.push_back(fmt::format("{{use: fixture/Turret, position: {}}}", at));
    return setup;
}

void Play(TestLevel& level, const TestLevel::Setup& setup) {
    level.store().SetString("nextScene", TestLevel::catalogued);
    level.store().SetInt("difficulty", 1);
    // The score is stored before the start, because the level notes it as ScoreOnStart and adds
    // its own gains to it.
    level.store().SetInt("Score", 50);
    level.Start(setup);
    // A failed ASSERT leaves just this function, so the caller's checks still run on the
    // unfinished game.
    ASSERT_TRUE(level.RunUntil(GameControl::IsGameOver, 120));
}

class WholeLevel : public testing::TestWithParam<unsigned> {};

TEST_P(WholeLevel, IsWonWithItsTowers) {
    TestLevel level;
    Play(level, Outpost(true, GetParam()));
    EXPECT_TRUE(GameControl::instance->playerWon);
    // 100 at the start, 20 for each of 3 waves and 2 for each of 15 creeps make 190; the turrets
    // belong to the scene and cost nothing.
    EXPECT_EQ(RscManager::GetResourceList()[0], 100 + 3 * 20 + 15 * 2);
    EXPECT_TRUE(level.Get<BuildPlatform>("Maze").GetNearestNode({-1, 0, 0})->IsBlocked());

    level.Restart();
    Store& saved = level.store();
    EXPECT_EQ(saved.GetString("scene"), TestLevel::catalogued);
    EXPECT_EQ(saved.GetInt("ScoreOnStart"), 50);
    EXPECT_EQ(saved.GetInt("Score"), 50 + 3 * 100 + 15 * 10 + 1000);
    EXPECT_EQ(saved.GetInt("highestLevel"), 3);
    EXPECT_EQ(saved.GetFloat("difficulty3.1"), 1);
    EXPECT_EQ(saved.GetInt("tempStars"), 3);
    EXPECT_EQ(saved.GetInt("starReward.level3.difficulty1.star3"), 1);
    EXPECT_EQ(saved.GetInt("Diamond"), 9);
}

TEST_P(WholeLevel, IsLostWithoutThem) {
    TestLevel level;
    Play(level, Outpost(false, GetParam()));
    EXPECT_FALSE(GameControl::instance->playerWon);
    // Eight lives outlast the first five creeps but not the next five, so a single wave bonus is
    // added.
    EXPECT_EQ(level.store().GetInt("Score"), 50 + 100) << "the first wave was cleared, though by walking through";
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(level.store().GetInt("tempStars", -1), 0);
    for (const char* key : {"highestLevel", "difficulty3.1", "Diamond"}) EXPECT_FALSE(level.store().HasKey(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(InAnyOrderOfCreation, WholeLevel, testing::Range(0u, 6u));

/// Where every creep stood, and with how much health, in every frame.
std::vector<Vec4> History(std::uint64_t seed) {
    TestLevel level(TestApp::Options{.seed = seed});
    level.Start(Outpost(true));
    std::vector<Vec4> history;
    // The stop condition doubles as the recorder: it notes the creeps first and then asks whether
    // the game is over.
    level.RunUntil(
        [&] {
            for (const Unit* creep : SpawnManager::GetActiveUnitList())
                history.emplace_back(creep->GetPos(), creep->GetHP());
            return GameControl::IsGameOver();
        },
        120);
    return history;
}

TEST(Determinism, TheSameSeedGivesTheSameGame) {
    const std::vector<Vec4> first = History(5);
    EXPECT_TRUE(History(5) == first);
    // Another seed has to differ, or two empty histories would satisfy the check above.
    EXPECT_FALSE(History(6) == first);
}

}  // namespace
}  // namespace Garvek
