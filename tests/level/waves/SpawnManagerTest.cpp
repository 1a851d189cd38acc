/*
 * Drives the wave spawner through whole test levels, each built from YAML settings, and checks
 * what the player would see: creeps alive, waves announced, coins and victory. Each test calls a
 * wave or waits for it, advances game time by hand and then reads the spawner's and the game's
 * static state. Since that state is shared, the small helpers below work on whichever level was
 * started last. Most waves are made of nearly motionless creeps, so that a wave ends only when a
 * test kills them.
 */
#include "level/waves/SpawnManager.h"

#include <gmock/gmock.h>

#include "combat/units/UnitCreep.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "support/Heard.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string standing = "spawnCount: 1, speed: 0.001";

std::size_t Alive() { return SpawnManager::GetActiveUnitList().size(); }
int Coins() { return RscManager::GetResourceList()[0]; }
// A lost game is over too, so both flags are needed.
bool HasWon() { return GameControl::IsGameOver() && GameControl::instance->playerWon; }
// The index counts living units in spawn order, and a kill shortens the list, so `Kill()` in a
// loop empties it.
void Kill(int idx = 0) { SpawnManager::GetActiveUnitList().at(idx)->Destroyed(); }

// The short run lets the wave's first creep appear before the caller looks or kills.
void Call(TestLevel& level) {
    SpawnManager::Spawn();
    level.Run(0.1);
}

// What the level-end screen does.
void PlayOn() {
    // Life goes back to its value at the start of the wave, not to that of the level, and does so
    // before the game runs again.
    GameControl::instance->life = SpawnManager::GetLifeAtBeginningOfWave();
    SpawnManager::ResetCurrentWave();
    GameControl::StartGame();
}

TEST(Waves, GroupsSpawnSideBySideAndOneWithoutATemplateIsSkipped) {
    TestLevel level({.spawner = R"(waveList: [{subWaveList: [
        {prefab: /fixture/Creep, spawnCount: 3, speed: 0.001}, {}, {prefab: /fixture/Flyer, delay: 3, HP: 77}]}])"});
    SpawnManager::Spawn();
    level.Run(0.5);
    // The checks fall at 0.5, 1.5, 2.5 and 3.5 seconds, midway between spawns. The flyer's delay
    // of 3 makes it the fourth, and the wave counts as spawned only then.
    for (std::size_t alive = 1; alive <= 4; ++alive) {
        EXPECT_EQ(Alive(), alive);
        EXPECT_EQ(SpawnManager::instance->waveList[0].spawned, alive == 4);
        level.Run(1);
    }
    EXPECT_EQ(SpawnManager::GetActiveUnitList().back()->instanceID, 4);
    EXPECT_EQ(SpawnManager::GetActiveUnitList().back()->GetHP(), 77);
    EXPECT_THAT(level.Problems(), ElementsAre("Prefab for sub-wave is unassigned"));
}

TEST(Waves, TheCountdownTypeDecidesWhenTheNextOneComes) {
    struct Case {
        std::string settings;
        bool callableWhileAlive, comesWhileAlive, callableOnceCleared, comesOnceCleared;
    };
    for (const Case& rule : {Case{"spawnCDType: Spawned", true, true, true, true},
                             {"spawnCDType: Spawned, skippable: false", false, true, false, true},
                             {"spawnCDType: Cleared", false, false, true, true},
                             {"spawnCDType: Cleared, skippable: false", false, false, false, true},
                             {"spawnCDType: None, skippable: false", false, false, true, false}}) {
        TestLevel level;
        // Starts afresh for each question, so the index is 1 only if the second wave has come. A
        // called wave gets 0.1 seconds, too short for the countdown to bring it instead; an
        // uncalled one gets 5.1, just past the countdown.
        const auto secondWaveComes = [&](bool clear, bool call) {
            level.Start({.spawner = rule.settings + ", " + TestLevel::Waves(2, standing)});
            Call(level);
            if (clear) Kill();
            if (call) SpawnManager::Spawn();
            level.Run(call ? 0.1 : 5.1);
            return SpawnManager::GetCurrentWaveIndex() == 1;
        };
        SCOPED_TRACE(rule.settings);
        EXPECT_EQ(secondWaveComes(false, true), rule.callableWhileAlive);
        EXPECT_EQ(secondWaveComes(false, false), rule.comesWhileAlive);
        EXPECT_EQ(secondWaveComes(true, true), rule.callableOnceCleared);
        EXPECT_EQ(secondWaveComes(true, false), rule.comesOnceCleared);
    }
}

TEST(Waves, TheLevelEndsWithTheLastCreepOfAnyWave) {
    TestLevel level({.spawner = "autoStart: true, startTimer: 1, " + TestLevel::Waves(2, standing)});
    level.Run(1.1);
    Call(level);
    EXPECT_LT(SpawnManager::GetTimeToNextWave(), 0) << "no countdown follows the final wave";
    // Kills the final wave's creep first: the level must go on while one of an earlier wave still
    // lives.
    Kill(1);
    EXPECT_FALSE(GameControl::IsGameOver());
    Kill(0);
    EXPECT_TRUE(HasWon());
    // Each cleared wave pays 20 and each creep 2, so the 100 at the start become 144.
    EXPECT_EQ(Coins(), 100 + 2 * (20 + 2));
}

TEST(Waves, AWaveThatIsEmptyWhenItsSpawningEndsIsCleared) {
    // In the third case the only creep dies at once, yet the empty group holds the spawning open
    // for another second. No death follows, so the end of spawning itself has to clear the wave.
    for (const char* groups :
         {"[]", "[{}]", "[{prefab: /fixture/Creep}, {prefab: /fixture/Creep, spawnCount: 0, delay: 1}]"}) {
        TestLevel level({.spawner = fmt::format("waveList: [{{rscGainOnCleared: [0, 0], subWaveList: {}}}]", groups)});
        Call(level);
        if (Alive() > 0) Kill();
        EXPECT_TRUE(level.RunUntil(HasWon, 2)) << groups;
    }
}

TEST(PlayingOn, CallsTheSameWaveAgainHoweverOftenItIsAskedFor) {
    TestLevel level({.spawner = TestLevel::Waves(3, standing)});
    Heard announced(onNewWaveE);
    Call(level);
    // Makes the second wave begin with 7 life, the value that a replay must restore.
    GameControl::LostLife(3);
    Call(level);
    for (int defeats = 0; defeats < 2; ++defeats) {
        GameControl::LostLife(99);
        // Longer than the countdown, so a wave that still came after a defeat would be announced
        // here.
        level.Run(6);
        PlayOn();
        level.Run(4.9);
        EXPECT_THAT(announced.values, ElementsAre(1, 2));
    }
    level.Run(0.2);
    EXPECT_THAT(announced.values, ElementsAre(1, 2, 2));
    EXPECT_EQ(GameControl::GetLife(), 7);
    // The first run's creep is still standing and counts along with the replay's.
    EXPECT_EQ(SpawnManager::instance->waveList[1].activeUnitCount, 2);
}

TEST(PlayingOn, TheFinalWaveCanBeWonWhenItsFirstRunDiesDuringTheCountdown) {
    TestLevel level({.spawner = TestLevel::Waves(1, standing)});
    Call(level);
    GameControl::LostLife(99);
    PlayOn();
    // The first run's creep dies before the replay has spawned, which must not pass for clearing
    // the wave.
    Kill();
    level.Run(5.2);
    EXPECT_FALSE(GameControl::IsGameOver());
    Kill();
    EXPECT_TRUE(HasWon());
    // Both creeps pay their 2, but the wave pays its 20 once: 124.
    EXPECT_EQ(Coins(), 100 + 20 + 2 * 2);
}

TEST(EndlessWaves, StayTwoAheadAlsoThroughAReplay) {
    TestLevel level({.spawner = "endlessMode: true, generator: {attTotalUnitCount: {incrementRate: 0},"
                                " genItemList: [{prefab: /fixture/Creep}]}"});
    Call(level);
    EXPECT_EQ(SpawnManager::GetTotalWaveCount(), 3);
    PlayOn();
    Call(level);
    // The replay calls the first wave again, so no wave is added; the next call moves on to the
    // second and makes a fourth.
    EXPECT_EQ(SpawnManager::GetTotalWaveCount(), 3);
    Call(level);
    EXPECT_EQ(SpawnManager::GetTotalWaveCount(), 4);
    while (Alive() > 0) Kill();
    EXPECT_FALSE(GameControl::IsGameOver());
    EXPECT_THAT(level.Problems(), IsEmpty());
}

// A group walks its own path, or one of the scene's; an endless level draws one for the waves that it makes.
TEST(Waves, ALevelWithAGroupThatHasNoPathToWalkIsNotOpened) {
    struct Case {
        std::string spawner;
        std::vector<std::string> objects;
        bool opens;
    };
    const std::string bare = "{name: Bare, Path: {}}";  // left out, for it has no waypoints
    // In the third case the road is there to draw, but a group that names a path of its own does
    // not fall back on it.
    for (const Case& rule : {Case{TestLevel::Waves(1), {TestLevel::road}, true},
                             {TestLevel::Waves(1), {}, false},
                             {TestLevel::Waves(1, "path: Bare"), {TestLevel::road, bare}, false},
                             {"endlessMode: true", {TestLevel::road}, true},
                             {"endlessMode: true", {}, false}}) {
        SCOPED_TRACE(rule.spawner + (rule.objects.empty() ? ", without a path" : ""));
        TestLevel level;
        try {
            level.Start({.spawner = rule.spawner, .objects = rule.objects});
        } catch (const std::runtime_error&) {
            // The log says why.
        }
        // A refused level throws before its scene becomes the current one, so the scene's name
        // tells the two outcomes apart.
        EXPECT_EQ(Scene::Name() == TestLevel::uncatalogued, rule.opens);
        if (!rule.opens) {
            EXPECT_THAT(level.Problems(), testing::Contains(testing::HasSubstr(
                                              "lacks a Path for every group: its own, or one in the scene to draw")));
        }
    }
}

TEST(RangeQuery, CountsTheCreepsRadiusAndItsGroup) {
    TestLevel level({.spawner = "waveList: [{subWaveList: [{prefab: /fixture/Creep}, {prefab: /fixture/Flyer}]}]"});
    Call(level);
    Unit *walker = SpawnManager::GetActiveUnitList()[0], *flyer = SpawnManager::GetActiveUnitList()[1];
    // Both stand on one spot, so only the distance to the query point decides: with a range of 3,
    // the radius brings in a creep 3.4 away but not one 3.5 away.
    for (Unit* unit : {walker, flyer}) unit->transform().SetPosition(origin);
    EXPECT_THAT(SpawnManager::GetUnitsWithinRange({3.5f, 0, 0}, 3), IsEmpty());
    EXPECT_THAT(SpawnManager::GetUnitsWithinRange({3.4f, 0, 0}, 3), ElementsAre(walker, flyer));
    EXPECT_THAT(SpawnManager::GetUnitsWithinRange(walker, 1, _TargetGroup::Air), ElementsAre(flyer));
    EXPECT_THAT(SpawnManager::GetUnitsWithinRange(flyer, 1, _TargetGroup::Ground), ElementsAre(walker));
}

}  // namespace
}  // namespace Garvek
