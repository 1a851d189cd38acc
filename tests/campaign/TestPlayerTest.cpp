/*
 * Tests the automatic player on small levels written here and on a shipped one: that it wins,
 * repeats itself for a seed, copes with the interface modes and countdowns, and picks fitting
 * towers. Trial turns a level text into options that supply it as a content file, and Playtest
 * opens and plays it. Some tests look only at the returned result, while others keep the Playtest
 * alive and then read the managers' state, which belongs to the scene it still has open.
 */
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "combat/perks/PerkManager.h"
#include "combat/units/UnitTower.h"
#include "level/building/TowerManager.h"
#include "level/paths/Path.h"
#include "level/state/GameControl.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"
#include "playtest/Playtest.h"
#include "support/ProjectFolder.h"
#include "ui/screens/UIGameOverScreen.h"

namespace Garvek {
namespace {

using testing::IsEmpty;

// The route runs from S to B along a road with two bends. The text ends in a line break and has no
// waves, so a test can append its own top-level entries directly.
constexpr auto bend = R"(
map: |
  ..................
  ..................
  ..=S======........
  ......###=#.......
  ........#=###.....
  .........=====B...
  ..................
  ..................
routes: {Main: S B}
)";

// Appended to a map. It gives three waves, the number that a full game must report.
constexpr auto threeWaves = R"(
pace: {gap: 5, coins: 120, perkPoints: 2}
waves: [8 Grunt, "8 Runner, 4 Flyer", 6 Armoured]
)";

/// Options under which the scene "Trial" is that level.
Playtest::Options Trial(const std::string& level, Loadout loadout = {}) {
    Playtest::Options options{.loadout = std::move(loadout)};
    // The region goes in front of the text, so the levels above need not repeat it and must not
    // set it themselves. The scene name and the file name have to agree.
    options.app.files["levels/Trial.yaml"] = "region: Winter\n" + level;
    return options;
}

// A fumble or an error fails the test even when the level was won.
void ExpectCleanWin(const Playtest::Result& result) {
    EXPECT_TRUE(result.won) << result.ToJson();
    EXPECT_EQ(result.fumbles, 0);
    EXPECT_THAT(result.errors, IsEmpty());
}

// Reads the towers still standing, so it must be called while the Playtest that built them exists.
bool HasUpgraded() {
    return std::ranges::any_of(TowerManager::GetActiveTowerList(),
                               [](const UnitTower* tower) { return tower->level > 0; });
}

TEST(TestPlayer, APlayOnAfterADefeatReplaysTheWaveAndTheLevelEndsAgain) {
    // With no towers allowed, defeat is certain, and the same Playtest is used again below to go
    // on from it.
    Playtest playtest("Winter_1", {.mostTowers = 0});
    const Playtest::Result defeat = playtest.Play();
    ASSERT_FALSE(defeat.won);

    // Exactly the price is put in, so that the button can be paid for whatever the player had
    // saved.
    Saved().SetInt(SavedKey::diamond, UIGameOverScreen::playOnPrice);
    TestGame& game = playtest.game();
    game.Click(game.PointOn(*UIGameOverScreen::instance->buttonPlayOnContent));
    ASSERT_FALSE(GameControl::IsGameOver());
    EXPECT_GT(GameControl::GetLife(), 0);
    // Waves are counted from 1 but indexed from 0, and the index must stand one before the lost
    // wave. If the defeat came in wave 5, the index is now 3, and the next wave has index 4, which
    // is the fifth.
    EXPECT_EQ(SpawnManager::GetCurrentWaveIndex() + 2, defeat.waves) << "the lost wave is the next to come";

    const Playtest::Result again = playtest.Play();
    EXPECT_TRUE(game.IsShown("ForeGround_Image_Red"));
    EXPECT_EQ(again.life, 0);
    EXPECT_GT(again.seconds, defeat.seconds);
}

// The whole result is compared as text, so a difference in any reported number shows. A different
// seed must change it too, or the first check would also pass for a game that ignored its seed.
TEST(TestPlayer, TheSameSeedGivesTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Playtest::Options options{.difficulty = 3, .toughness = 8};
        options.app.seed = seed;
        const Playtest::Result result = Playtest("Winter_1", options).Play();
        return fmt::format("{} {}", result.ToJson(), result.seconds);
    };
    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST(TestPlayer, BuildsUpgradesAndUsesPerksAndItemsInEveryMode) {
    // The last wave is too much for the towers alone.
    const std::string level = std::string(bend) + R"(
pace: {gap: 5, coins: 200, perkPoints: 2}
waves: [8 Grunt, "8 Runner, 4 Flyer", 12 Armoured every 0.2 hp 6 speed 1.2]
)";
    // Each mode is appended to the level as its last entries. Seven modes with two items each make
    // 14 games.
    for (const char* mode : {
             "interface: {with: {buildMode: DragNDrop}}",
             "interface: {with: {buildMode: DragNDrop, touchMode: true}}",
             "interface: {with: {perkLayout: Tree}}\nrules: {PerkManager: {unavailablePrefabIDList: []}}",
             "interface: {with: {buildMode: PointNBuild, targetMode: SelectNDeploy}}",
             "interface: {with: {buildMode: PointNBuild, ring: true}}",
             "interface: {with: {buildMode: PointNBuild, ring: true, touchMode: true, targetMode: SelectNDeploy}}",
             "rules: {TowerManager: {freeFormMode: true}}",
         })
        for (const char* item : {"skyhawk", "nuke"}) {
            SCOPED_TRACE(fmt::format("{}, {}", mode, item));
            const Loadout loadout{.towers = {"Gatling", "Glue"}, .items = {{item, 2}}, .buysPerks = true};
            // Kept in a variable and not used as a temporary, because the towers and perks are
            // looked at after the game has ended.
            Playtest playtest("Trial", Trial(level + mode, loadout));
            const Playtest::Result result = playtest.Play();
            ExpectCleanWin(result);
            EXPECT_TRUE(HasUpgraded());
            EXPECT_GT(PerkManager::GetPurchasedPerkCount(), 0);
            EXPECT_GT(result.itemsUsed, 0);
        }
}

TEST(TestPlayer, GetsThroughEveryKindOfCountdownWithoutCallingWavesEarly) {
    const auto seconds = [](const std::string& spawner) {
        SCOPED_TRACE(spawner);
        const std::string rules = "rules: {SpawnManager: {" + spawner + "}}";
        // Three waves with gaps of 40 seconds put two gaps, or 80 seconds, between the first and
        // the last. A game that takes longer has waited its countdowns out; one without a
        // countdown must be shorter.
        const Playtest::Result result = Playtest("Trial", Trial(std::string(bend) + R"(
pace: {gap: 40}
waves: [3 Grunt, 3 Grunt, 3 Grunt]
)" + rules))
                                            .Play();
        ExpectCleanWin(result);
        EXPECT_EQ(result.waves, 3);
        return result.seconds;
    };
    EXPECT_GT(seconds("spawnCDType: Spawned"), 80);
    EXPECT_GT(seconds("spawnCDType: Cleared, autoStart: true, skippable: false"), 80);
    EXPECT_LT(seconds("spawnCDType: None"), 80);
}

/// The shipped file with the first match of `pattern` replaced.
std::string Edited(const std::string& file, const std::string& pattern, const std::string& replacement) {
    // If the pattern matches nothing, the text comes back unchanged, so a pattern must be kept in
    // step with the shipped file.
    std::ifstream in(ProjectFolder() / "content" / file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
}

TEST(TestPlayer, PlaysOnWhereContentLacksAPartOrSaysWhichFileStopsTheLevel) {
    const Loadout loadout{.towers = {"Glue", "Flame", "Gun"}, .items = {{"nuke", 1}}, .buysPerks = true};
    // In these patterns [^]* also matches line breaks and so cuts everything to the end of the
    // file, while .* stops at the end of its line. Each case therefore loses either a whole tail
    // or a single value.
    for (auto [file, text] :
         {std::pair{"templates/creeps/GruntCreep.yaml",
                    Edited("templates/creeps/GruntCreep.yaml", "statsList:[^]*", "")},
          {"templates/towers/Gatling.yaml", Edited("templates/towers/Gatling.yaml", "shootObject:.*", "")},
          {"templates/level/CameraRig.yaml", Edited("templates/level/CameraRig.yaml", "children:[^]*", "")},
          {"templates/level/interface/BuildBar.yaml",
           Edited("templates/level/interface/BuildBar.yaml", R"(\[BuildButton\])", "[]")}}) {
        Playtest::Options options = Trial(std::string(bend) + threeWaves, loadout);
        options.app.files[file] = text;
        // Both endings are accepted: the level is played through all its three waves, or it stops
        // with an error that names a content file to mend. Another type of exception fails the
        // test.
        try {
            const Playtest::Result result = Playtest("Trial", options).Play();
            EXPECT_EQ(result.waves, 3) << file;
            // A turret without a shot is left out of the level, as the error says.
            if (std::string_view(file).starts_with("templates/towers/")) {
                EXPECT_THAT(result.errors, testing::Contains(testing::HasSubstr(file)));
            }
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::AnyOf(testing::HasSubstr("mend content/"),
                                                     testing::HasSubstr(fmt::format("content/{}:", file))))
                << file;
        }
    }
}

TEST(TestPlayer, SaysWhichFileToMendWhereTheLevelDoesNotEnd) {
    // The creep is far too slow to reach the base, and with no towers nothing kills it, so the
    // level can neither be won nor lost before the time limit.
    Playtest::Options options = Trial(std::string(bend) + "waves: [1 Grunt speed 0.0001]");
    options.mostTowers = 0;
    const Playtest::Result result = Playtest("Trial", options).Play();
    EXPECT_FALSE(result.won);
    EXPECT_THAT(result.errors,
                testing::ElementsAre("The level did not end in 40 minutes: mend content/levels/Trial.yaml"));
}

TEST(TestPlayer, LeadsCreepsTheLongWayThroughAMaze) {
    Playtest playtest("Trial", Trial(std::string(R"(
map: |
  ..................
  .....:::::::......
  .....:::::::......
  ..=S=:::::::==B...
  .....:::::::......
  .....:::::::......
  ..................
routes: {Main: S B}
rules: {RscManager: {rscList: [500, 0]}}
)") + threeWaves));
    Path& road = *Path::GetAllStartingPath().front();
    // Measured before any tower stands, as the length to compare with. The same path is measured
    // again after the win, when the towers have lengthened the way by at least 6.
    const float direct = road.GetDistance(true);
    ExpectCleanWin(playtest.Play());
    EXPECT_GE(road.GetDistance(true), direct + 6);
}

TEST(TestPlayer, TurnsAFlameTowerToTheRoad) {
    // The only # lies directly beside the straight road, so a tower there has the road on one side
    // and must turn to it.
    Playtest playtest("Trial", Trial(R"(
map: |
  ..................
  ........#.........
  ..=S==========B...
  ..................
routes: {Main: S B}
waves: [4 Grunt]
)",
                                     {.towers = {"Flame"}}));
    const Playtest::Result result = playtest.Play();
    EXPECT_EQ(result.life, result.lifeCap);
    // Accepts 115 to 245, because the tower need not face the road squarely.
    EXPECT_NEAR(TowerManager::GetActiveTowerList().at(0)->targetingDir, 180, 65);
}

TEST(TestPlayer, AnswersFlyersAndArmour) {
    // Each wave is paired with the tower that should get the most use against it. All three towers
    // are on offer both times, so only the creeps can change the choice.
    for (const auto& [waves, answer] :
         {std::pair{"8 Flyer every 3 hp 5", "Missile"}, {"8 Armoured every 3 hp 2", "Laser"}}) {
        const Loadout loadout{.towers = {"Gatling", "Missile", "Laser"}};
        const auto result = Playtest("Trial", Trial(fmt::format("{}waves: [{}]", bend, waves), loadout)).Play();
        EXPECT_EQ(result.favouriteTower(), answer) << result.ToJson();
    }
}

}  // namespace
}  // namespace Garvek
