/*
 * Opens levels written as text and checks what is built from them: paths, platforms, ground, waves
 * and error messages. Three tests add their own waves or rules to one shared map, and the last
 * feeds in small broken levels. The shared map is 13 by 5 cells of one unit, centred on the
 * origin, with x growing to the right and z growing upwards, so the expected positions can be read
 * off it.
 */
#include "level/reader/LevelReader.h"

#include <gmock/gmock.h>

#include "combat/units/UnitCreep.h"
#include "engine/physics/Physics.h"
#include "level/building/BuildPlatform.h"
#include "level/paths/Path.h"
#include "level/state/Garvek.h"
#include "level/waves/SpawnManager.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// S stands in column 0 of row 2, counted from 0, which gives (-6, 0); A in column 8 of row 0 gives
// (2, 2).
const std::string forkedMaze = R"(
region: Winter
map: |
  ##......A==..
  ##..:::==.=..
  S===:o:...B..
  ..%.:x:C===..
  ~~...........
routes:
  Main: {through: "S :", next: [Upper, Lower]}
  Upper: A B
  Lower: C B
  Sky: {through: S B, fly: true}
)";

Path& Route(TestGame& game, const char* name) { return *game.Find(name).GetComponent<Path>(); }

// Height is dropped: a point holds world x and z.
std::vector<Vec2> Waypoints(const Path& path) {
    std::vector<Vec2> points;
    for (const SceneObject* waypoint : path.waypointTList)
        points.emplace_back(waypoint->transform().position().x, waypoint->transform().position().z);
    return points;
}

TEST(LevelReader, RoutesFollowTheRoadAndPlatformsCoverTheirCells) {
    TestGame game({.files = {{"levels/Test.yaml", forkedMaze + "waves: [3 Grunt]"}}});
    game.Open("Test");
    EXPECT_THAT(game.Problems(), IsEmpty());
    // The straight road cells at -5 and -4 add no points. The path keeps S, the last cell before
    // the platform and the platform's centre.
    EXPECT_THAT(Waypoints(Route(game, "Main")), ElementsAre(Vec2(-6, 0), Vec2(-3, 0), Vec2(-1, 0)));
    EXPECT_THAT(Waypoints(Route(game, "Upper")), ElementsAre(Vec2(2, 2), Vec2(4, 2), Vec2(4, 0)));
    // A flying route joins its named cells directly and ignores the road.
    EXPECT_THAT(Waypoints(Route(game, "Sky")), ElementsAre(Vec2(-6, 0), Vec2(4, 0)));
    EXPECT_TRUE(Route(game, "Main").HasBranchingPlatformEnd());

    std::vector<glm::ivec2> sizes;
    for (const BuildPlatform* platform : Scene::FindComponents<BuildPlatform>()) sizes.push_back(platform->size);
    ASSERT_THAT(sizes, ElementsAre(glm::ivec2(1, 1), glm::ivec2(2, 2), glm::ivec2(3, 3)));
    BuildPlatform& maze = *Scene::FindComponents<BuildPlatform>().back();
    // Nodes count from the bottom row up: 1 is the x, 3 a plain cell and 4 the o in the centre.
    EXPECT_FALSE(maze.GetNode(4).IsWalkable());
    EXPECT_TRUE(maze.GetNode(1).IsWalkable() && maze.GetNode(1).IsBlockedForTower());
    EXPECT_FALSE(maze.GetNode(3).IsBlockedForTower());
}

TEST(LevelReader, GroundLiesUnderEveryViewAndFreeFormTowersKeepToOpenLand) {
    TestGame game({.files = {{"levels/Test.yaml",
                              forkedMaze + "waves: [3 Grunt]\nrules: {TowerManager: {freeFormMode: true}}"}}});
    game.Open("Test");
    for (auto [x, z, open] : {std::tuple{-2.f, 2.f, true},
                              {2.f, -2.f, true},
                              {-5.f, 0.f, false},
                              {-6.f, -2.f, false},
                              {-9.f, 2.f, false},
                              {33.f, 30.f, false}}) {
        // The last point lies far outside the map, and the ray must still find ground there.
        const auto ground = Physics::Raycast({{x, 20, z}, -upAxis}, infinity, MaskOf(GetLayerTerrain()));
        ASSERT_TRUE(ground) << x << " " << z;
        // A radius of 0.45 stays within one cell, and the mask leaves out the ground itself, so
        // any hit means the spot is taken.
        EXPECT_EQ(Physics::OverlapSphere(ground->point, 0.45f, ~MaskOf(GetLayerTerrain())).empty(), open)
            << x << " " << z;
    }
}

TEST(LevelReader, TheWaveTableGivesGroupsThatToughenWaveByWave) {
    TestGame game({.files = {{"levels/Test.yaml", forkedMaze + R"(
pace: {toughness: 2, growth: 1.5, gap: 7, coins: 30}
waves:
  - 3 Grunt
  - {creeps: "1 Runner, 5 Grunt every 0.5 after 4 via Sky hp 2", timeToNextWave: 20}
)"}}});
    game.Open("Test");
    const std::vector<Wave>& waves = SpawnManager::instance->waveList;
    ASSERT_EQ(waves.size(), 2u);
    const SubWave &first = waves[0].subWaveList.at(0), &last = waves[1].subWaveList.at(1);
    EXPECT_EQ(first.path, &Route(game, "Main"));
    EXPECT_FLOAT_EQ(first.HP, first.prefab->statsList[0].hp * 2);
    // Toughness 2, times 1.5 growth for the second wave, times the group's own hp 2, makes 6:
    // three times the first wave's 2.
    EXPECT_FLOAT_EQ(last.HP, first.HP * 3);
    EXPECT_EQ(std::tuple(last.spawnCount, last.spacing, last.delay, last.path.get()),
              std::tuple(5, 0.5f, 4.f, &Route(game, "Sky")));
    // The first wave falls back on the gap of 7, while the second sets its own 20.
    EXPECT_EQ(std::pair(waves[0].timeToNextWave, waves[1].timeToNextWave), std::pair(7.f, 20.f));
    EXPECT_THAT(waves[1].rscGainOnCleared, ElementsAre(30, 0));
}

TEST(LevelReader, AFaultyLevelSaysWhereAndWhy) {
    for (auto [rest, expected] :
         {std::pair{R"(map: "S=B\n..", routes: {Main: S B})", "row 2 has 2 cells"},
          {"map: 'S=?B', routes: {Main: S B}", "legend has no \"?\""},
          {"map: S=.B, routes: {Main: S B}", "no road leads to \"B\""},
          {"map: S=SB, routes: {Main: S B}", "expected one \"S\""},
          {"map: S==B, routes: {Main: {through: S B, next: [Main]}}", "further down"},
          {"map: S==B, routes: {Main: S B}, waves: [3 Grunt via Back]", "no route \"Back\""},
          {"map: S==B, routes: {Main: S B}, waves: [3 Grunt each 2]", "one of every"},
          {"map: S==B, routes: {Main: S B}, waves: [3 Goblin]", "GoblinCreep"},
          {"map: S==B, routes: {Main: S B}", "expected \"waves\""},
          {"map: S==B, routes: {Main: S B}, waves: []", "expected \"waves\""},
          {"map: S==B, routes: {Main: S B}, waves: 0", "expected \"waves\""},
          // Its state left out, as by a line cut short after its key.
          {"map: S==B, routes: {Main: S B}, waves: [3 Grunt], rules: {GameControl: ~}", "rules have no GameControl"}}) {
        TestGame game({.files = {{"levels/Test.yaml", std::string("{region: Winter, ") + rest + "}"}}});
        Scene::Load("Test");
        game.RunFrames();
        EXPECT_THAT(game.Problems(), ElementsAre(AllOf(HasSubstr("levels/Test.yaml:1"), HasSubstr(expected))));
    }
}

}  // namespace
}  // namespace Garvek
