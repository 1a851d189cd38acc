/*
 * Plays whole campaign levels with the automatic player and holds the results against limits on
 * victory, duration, remaining life and choice of towers. The parameterised tests judge each level
 * by itself, while the WholeCampaign tests compare levels or gather results over several. Every
 * game goes through one helper, so a level that reports errors fails whichever test played it.
 */
#include <set>

#include <gmock/gmock.h>

#include "level/navigation/LevelNameMapping.h"
#include "playtest/Playtest.h"

namespace Garvek {
namespace {

using testing::IsEmpty;

constexpr int soldier = 1, legend = 2, insane = 3;

// The expectation does not stop the test, so callers still get the result and can report more
// about the same game.
Playtest::Result Play(int level, const Playtest::Options& options = {}) {
    const Playtest::Result result = Playtest(LevelNameMapping::SceneOf(level), options).Play();
    EXPECT_THAT(result.errors, IsEmpty()) << result.scene;
    return result;
}

class Balance : public testing::TestWithParam<int> {};

TEST_P(Balance, RecruitIsWonWithWhatEveryPlayerHasInFiveToTwelveMinutes) {
    const Playtest::Result result = Play(GetParam());
    EXPECT_TRUE(result.won) << result.ToJson();
    // The bounds are 300 and 720 seconds, both included.
    EXPECT_GE(result.seconds, 5 * 60);
    EXPECT_LE(result.seconds, 12 * 60);
}

TEST_P(Balance, TheHarderGradesAreWonWithWhatCanBeBought) {
    for (const int difficulty : {soldier, legend, insane}) {
        const Playtest::Result result = Play(GetParam(), {.difficulty = difficulty});
        EXPECT_TRUE(result.won) << "difficulty " << difficulty << ": " << result.ToJson();
        // Only this grade has a limit on life as well: by the message below, a smaller share than
        // 0.92 would leave the next grade locked.
        if (difficulty != legend) continue;
        EXPECT_GE(result.lifeShare(), 0.92f) << "insane stays shut: " << result.ToJson();
    }
}

TEST_P(Balance, TooLittleEffortLoses) {
    EXPECT_EQ(Play(GetParam(), {.mostTowers = 0}).life, 0);
    // Levels 1 and 2 are only required to be lost without any tower; from level 3 on, two towers
    // must be too few as well.
    if (GetParam() < 3) return;
    EXPECT_EQ(Play(GetParam(), {.mostTowers = 2}).life, 0);
}

// Range leaves out its end, so the 1 is added to include the last level.
INSTANTIATE_TEST_SUITE_P(Campaign, Balance, testing::Range(1, LevelNameMapping::levelCount + 1),
                         [](const auto& level) { return LevelNameMapping::SceneOf(level.param); });

TEST(WholeCampaign, LaterLevelsLeaveLessSlack) {
    const auto winsOverTougherCreeps = [](int first, int last) {
        int wins = 0;
        // A win adds 1 and a loss 0, with creeps at 1.5 times toughness. Both spans below hold ten
        // levels, so their counts can be compared.
        for (int level = first; level <= last; ++level) wins += Play(level, {.toughness = 1.5f}).won;
        return wins;
    };
    EXPECT_GE(winsOverTougherCreeps(1, 10), 7);
    EXPECT_LE(winsOverTougherCreeps(21, 30), 3);
}

// The levels from the sixteenth on offer every tower, and the player takes those that suit each.
TEST(WholeCampaign, NoTowerIsTheBestEverywhere) {
    constexpr int first = 16;
    std::map<std::string, int> favouriteIn;
    // A tower seen for the first time starts from zero, so the counts add up to the number of
    // levels played.
    for (int level = first; level <= LevelNameMapping::levelCount; ++level) ++favouriteIn[Play(level).favouriteTower()];
    EXPECT_GE(favouriteIn.size(), 3u) << testing::PrintToString(favouriteIn);
    for (const auto& [tower, levels] : favouriteIn) EXPECT_LE(levels, 10) << tower;
}

struct WinningSet {
    int level;
    std::vector<std::string> towers;
};

TEST(WholeCampaign, EachOfTheElevenTowersIsPartOfAWinningSet) {
    std::set<std::string> used;
    // The first entry names the type, which lets the others be plain braces. The sets list 13
    // towers, and with Glue and Railgun counted once that makes the 11 expected below.
    for (const auto& [level, towers] : {WinningSet{1, {"Glue", "Gatling", "Plasma"}},
                                        {14, {"Gun", "Canon", "Missile"}},
                                        {16, {"Laser", "Flame", "Glue"}},
                                        {16, {"Railgun", "Tesla"}},
                                        {16, {"Railgun", "EMP"}}}) {
        const Playtest::Result result = Play(level, {.loadout = Loadout{.towers = towers}});
        EXPECT_TRUE(result.won) << result.ToJson();
        // Counts the towers on which the player spent, not those it was offered, so a set won
        // without one of its towers does not prove that tower.
        for (const auto& [tower, coins] : result.spending) used.insert(tower);
    }
    EXPECT_THAT(used, testing::SizeIs(11));
}

}  // namespace
}  // namespace Garvek
