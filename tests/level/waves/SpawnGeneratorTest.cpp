/*
 * Checks the waves that the generator makes from growing attributes and a list of creeps. The
 * fixture starts a level whose spawner asks for fixed totals, and each test adds the settings it
 * is about, then calls Generate with a wave index and inspects the groups. Creeps are picked at
 * random, so some checks allow a margin.
 */
#include "level/waves/SpawnGenerator.h"

#include <gmock/gmock.h>

#include "combat/databases/Creep_DB.h"
#include "level/paths/Path.h"
#include "level/waves/SpawnManager.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

/// Ten creeps in three groups, on a level with two roads.
class Generator : public testing::Test {
protected:
    // The reference points into the running level's spawn manager, so it must not be kept across
    // another start.
    SpawnGenerator& With(const std::string& fields) {
        level.Start({.spawner = "generator: {attTotalUnitCount: {startValue: 10, incrementRate: 0},"
                                " attSubWaveCount: {startValue: 3, incrementRate: 0}, " +
                                fields + "}",
                     .objects = {TestLevel::road, TestLevel::PathThrough("Lane", {"[0, 0, 5]", "[5, 0, 5]"})}});
        return SpawnManager::instance->generator;
    }

    TestLevel level;
};

TEST(GenAttribute, GrowsWithTheWaveWithinItsLimits) {
    // 2 + 0.5 * 5 makes 4.5, and the whole-number form gives 4.
    EXPECT_EQ((GenAttribute{2, 0.5f}.GetValue(5)), 4.5f);
    EXPECT_EQ((GenAttribute{2, 0.5f}.GetValueInt(5)), 4);
    EXPECT_EQ((GenAttribute{.startValue = 9, .limitMax = 3}.GetValue(5)), 3);
    EXPECT_EQ((GenAttribute{.startValue = -9, .limitMin = 0}.GetValue(5)), 0);

    // A deviation of 0.2 spreads 10 over 8 to 12. With 200 draws the smallest and largest are very
    // likely to land within 0.2 of those ends.
    std::vector<float> values(200);
    std::ranges::generate(values, [] { return GenAttribute{10, 0, 0.2f}.GetValue(0); });
    EXPECT_NEAR(std::ranges::min(values), 8.1f, 0.1f);
    EXPECT_NEAR(std::ranges::max(values), 11.9f, 0.1f);
}

TEST_F(Generator, SharesTheCreepsOutByTheChosenWeights) {
    SpawnGenerator& generator = With(R"(limitSubWaveCountToPath: false, genItemList: [
        {prefab: /fixture/Creep, attOdds: {startValue: 1}}, {prefab: /fixture/Flyer, attOdds: {startValue: 2}}])");
    // By the number of flying groups: the size of a walking group, and of a flying one.
    constexpr int sizes[4][2] = {{3, 0}, {2, 5}, {2, 4}, {0, 3}};
    int flyingGroups = 0;
    for (int i = 0; i < 100; ++i) {
        const std::vector<SubWave> groups = generator.Generate(0).subWaveList;
        const auto flying = std::ranges::count_if(groups, [](const SubWave& group) { return group.prefab->flying; });
        ASSERT_EQ(groups.size(), 3);
        EXPECT_EQ(groups[0].delay, 0);
        // With one flying group the weights are 1, 1 and 2, so ten creeps split into 2.5, 2.5 and
        // 5. The walking groups get 2 each, and the creep lost to rounding is not handed out
        // again.
        for (const SubWave& group : groups) EXPECT_EQ(group.spawnCount, sizes[flying][group.prefab->flying]);
        flyingGroups += flying;
    }
    // Odds of 2 to 1 make about two thirds of the 300 groups fly; the margin of 30 leaves room for
    // chance.
    EXPECT_NEAR(flyingGroups, 200, 30);
}

TEST_F(Generator, SimilarGroupsCopyTheFirstAndTakeThePathsInTurn) {
    const Wave wave = With(
                          "similarSubWave: true, useAllPath: true, limitSubWaveCountToPath: false,"
                          " genItemList: [{prefab: /fixture/Creep, enableSHOverride: false, attHP: {deviation: 0.5}}]")
                          .Generate(4);
    const std::vector<SubWave>& groups = wave.subWaveList;
    ASSERT_EQ(groups.size(), 3);
    // HP may deviate by half, so equal values show that the groups were copied and not drawn one
    // by one. SH stays at -1 because its override is off.
    for (const SubWave& group : groups)
        EXPECT_EQ(std::tuple(group.spawnCount, group.delay, group.HP, group.SH), std::tuple(3, 0, groups[0].HP, -1));
    // Three groups share two paths, so the third is back on the first path.
    EXPECT_TRUE(groups[0].path != groups[1].path && groups[0].path == groups[2].path);
    EXPECT_EQ(wave.lifeGainOnCleared, 5);
    EXPECT_THAT(wave.rscGainOnCleared, testing::ElementsAre(0, 0));
}

TEST_F(Generator, UsesACreepOnlyWithinItsWavesAndNoMoreGroupsThanPaths) {
    // A maxWave of 0 sets no upper limit, so wave 50 still gets flyers.
    SpawnGenerator& generator = With(R"(genItemList: [
        {prefab: /fixture/Creep, minWave: 1, maxWave: 2}, {prefab: /fixture/Flyer, minWave: 3, maxWave: 0}])");
    // No creep is allowed before wave 1, yet the wave still holds a group, only without a prefab.
    EXPECT_FALSE(generator.Generate(0).subWaveList.at(0).prefab);
    EXPECT_TRUE(level.Logged("Error generating wave-0, no unit is eligible"));
    for (int waveIdx : {1, 2, 3, 50}) {
        const Wave wave = generator.Generate(waveIdx);
        // Three groups are asked for, but the level has just two paths.
        EXPECT_EQ(wave.subWaveList.size(), 2);
        for (const SubWave& group : wave.subWaveList) EXPECT_EQ(group.prefab->flying, waveIdx >= 3);
    }
}

TEST_F(Generator, FollowsTheCreepDatabaseAndKeepsWhatWasSet) {
    SpawnGenerator& generator = With("genItemList: [{prefab: /fixture/Creep}]");
    generator.genItemList.emplace_back(*Creep_DB::GetItem(1)).minWave = 7;
    // Brings the list in line with the database, entry by entry in its order, and keeps the
    // minWave of 7 set above.
    generator.UpdateUnitList();
    ASSERT_EQ(generator.genItemList.size(), Creep_DB::GetList().size());
    EXPECT_EQ(generator.genItemList[0].prefab, Creep_DB::GetItem(0));
    EXPECT_EQ(generator.genItemList[1].minWave, 7);
}

}  // namespace
}  // namespace Garvek
