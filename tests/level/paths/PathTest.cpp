/*
 * Checks how routes are measured and chosen, how creeps replan when towers rise or go, and which
 * cells must stay free. Crossing has one road over a platform, and Fork has two ways, each over a
 * bridge of its own. The replanning tests send a creep to a given x, change the towers in front of
 * it or behind it, and run on to the end of the game. level.Build puts a tower up without asking
 * the blocking test, which MayBuild does separately.
 */
#include "level/paths/Path.h"

#include <gmock/gmock.h>

#include "combat/units/UnitCreep.h"
#include "engine/render/LineRenderer.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// It follows the path named Start, so a scene that uses it needs a path of that name.
const std::string indicator = "{name: Line, PathIndicator: {path: Start}}";

/// A platform of 5 x 3 cells in the middle of the only road.
TestLevel::Setup Crossing(const std::string& grid = "") {
    return {.spawner = TestLevel::Waves(1),
            .grid = grid,
            .objects = {TestLevel::Platform("Maze", 0, 0, 5, 3), indicator,
                        TestLevel::PathThrough("Start", {"[-6, 0, 0]", "Maze", "[6, 0, 0]"}, "dynamicOffset: 0.8")}};
}

/// A fork with a bridge, one cell wide, on either side. The northern way is the shorter.
TestLevel::Setup Fork() {
    // Later tests replace entries by index: 0 is NorthBridge, 3 is North and 4 is South, so this
    // order must be kept. From (-6, 0, 0) the northern way is about 2.2 + 11 long and the southern
    // about 5.1 + 11; South is listed first, so choosing North shows that length decides.
    return {.spawner = TestLevel::Waves(1),
            .objects = {TestLevel::Platform("NorthBridge", 0, 2, 5, 1), TestLevel::Platform("SouthBridge", 0, -5, 5, 1),
                        TestLevel::PathThrough("Start", {"[-9, 0, 0]", "[-6, 0, 0]"}, "nextPath: [South, North]"),
                        TestLevel::PathThrough("North", {"[-5, 0, 2]", "NorthBridge", "[6, 0, 2]"}),
                        TestLevel::PathThrough("South", {"[-5, 0, -5]", "SouthBridge", "[6, 0, -5]"}), indicator}};
}

bool MayBuild(TestLevel& level, const char* platformName, Vec3 at) {
    BuildPlatform& platform = level.Get<BuildPlatform>(platformName);
    return platform.CheckForNode(platform.GetNearestNode(at)->ID);
}

// Spawns, waits until a creep is in the list, and runs until it has passed x. The reference is
// good for as long as that creep exists.
UnitCreep& SendCreepPast(TestLevel& level, float x) {
    SpawnManager::Spawn();
    level.Run(0.1);
    UnitCreep& creep = *SpawnManager::GetActiveUnitList().at(0)->GetCreep();
    EXPECT_TRUE(level.RunUntil([&] { return creep.GetPos().x > x; }));
    return creep;
}

// Runs on for 0.3 seconds after the sale, so callers may read the new route straight away.
void Sell(TestLevel& level, UnitTower* tower) {
    level.Run(0.2);
    tower->Sell();
    level.Run(0.3);
}

TEST(PathNetwork, MeasuresACrossingForWalkersAndLeavesItOutForTheBypass) {
    TestLevel level(Crossing());
    Path& path = level.Get<Path>("Start");
    EXPECT_EQ(path.GetDistanceToEnd(), 12);
    // The way from -6 to the entry at -2 and from the exit at 2 to 6 makes 4 + 4; the 4 across the
    // platform are left out.
    EXPECT_EQ(path.GetDistance(false, -1, true), 8);
    EXPECT_THAT(path.GetWP(1, true), ElementsAre(Vec3(-2, 0, 0), Vec3(2, 0, 0)));
    // The scene asks for 0.8, which is held to 0.45, so that creeps stay within half a cell of the
    // middle of a road over a platform.
    EXPECT_EQ(path.dynamicOffset, 0.45f);
}

TEST(PathNetwork, APlatformAtEitherEndOfARouteIsAPlainPoint) {
    TestLevel level({.objects = {TestLevel::Platform("Maze", 0, 0, 5, 3),
                                 TestLevel::PathThrough("Start", {"Maze", "[6, 0, 0]", "Maze"})}});
    EXPECT_FALSE(level.Get<BuildPlatform>("Maze").walkable);
    // Both ends become the platform's centre at the origin, so the route runs 6 out and 6 back.
    EXPECT_EQ(level.Get<Path>("Start").GetDistanceToEnd(), 12);
}

TEST(PathNetwork, OfEqualWaysTheFirstIsTakenAndAStartIsListedOncePerRoute) {
    TestLevel level(
        {.objects = {TestLevel::PathThrough("Start", {"[0, 0, 0]"}, "nextPath: [Far, ~, Left, Right, Start]"),
                     TestLevel::PathThrough("Far", {"[0, 0, 9]"}), TestLevel::PathThrough("Right", {"[3, 0, 0]"}),
                     TestLevel::PathThrough("Left", {"[-3, 0, 0]"})}});
    Path* start = &level.Get<Path>("Start");
    // Left and Right are both 3 away, and Left is named first. The path's link to itself is not
    // taken, though it would be 0 away.
    EXPECT_EQ(start->GetNextShortestPath(), &level.Get<Path>("Left"));
    // Far, Left and Right count as one route each; the null entry and the link to itself add none.
    EXPECT_THAT(Path::GetAllStartingPath(), ElementsAre(start, start, start));
}

TEST(RouteIndicator, ClosesACircuitUnlessCreepsWarp) {
    // A plain loop is drawn back to its first point, while a warping creep does not walk that way,
    // so the line ends at the last point.
    for (auto [fields, last] : {std::pair{"loop: true", Vec3(1, 0, 0)}, {"loop: true, warpToStart: true", {3, 0, 3}}}) {
        TestLevel level({.objects = {TestLevel::PathThrough("Start", {"[1, 0, 0]", "[3, 0, 3]"}, fields), indicator}});
        EXPECT_EQ(level.Get<LineRenderer>("Line").points.back(), last);
    }
}

TEST(Replanning, TheRouteAndItsLineFollowBuildingAndSelling) {
    TestLevel level(Crossing());
    UnitTower* wall = level.Build("Wall", "Maze", origin);
    // Without diagonal steps, going round the middle cell takes one step aside and one back: 12 +
    // 2 = 14.
    EXPECT_EQ(level.Get<Path>("Start").GetDistanceToEnd(), 14);
    EXPECT_THAT(level.Get<LineRenderer>("Line").points, Not(Contains(origin)));
    Sell(level, wall);
    EXPECT_EQ(level.Get<Path>("Start").GetDistanceToEnd(), 12);
    EXPECT_THAT(level.Get<LineRenderer>("Line").points, Contains(origin));
}

TEST(Replanning, ACreepOnThePlatformWalksAroundANewTower) {
    for (const char* grid : {"", "diagonalNeighbour: true", "pSmoothing: Diagonal", "pSmoothing: Free"}) {
        TestLevel level(Crossing(grid));
        // With no offset from the road, the distance measured below depends on the route alone. It
        // is set before the creep is spawned.
        level.Get<Path>("Start").dynamicOffset = 0;
        UnitCreep& creep = SendCreepPast(level, -2);
        const Vec3 wall = level.Build("Wall", "Maze", {1, 0, 0})->GetPos();
        float nearest = infinity;
        EXPECT_TRUE(level.RunUntil([&] {
            // The least distance over the whole walk is kept, because a look at the end would miss
            // a creep that had gone through the wall.
            nearest = std::min(nearest, Distance(creep.GetPos(), wall));
            return GameControl::IsGameOver();
        }));
        EXPECT_GT(nearest, 0.6f) << grid;
    }
}

TEST(Replanning, CreepsTurnBackFromAShutWayAndTakeTheOther) {
    TestLevel level(Fork());
    UnitCreep& creep = SendCreepPast(level, -2);
    EXPECT_EQ(creep.path, &level.Get<Path>("North"));
    // The bridge is one cell wide, so a wall ahead of the creep shuts it completely.
    level.Build("Wall", "NorthBridge", {1, 0, 2});
    EXPECT_TRUE(creep.reverse);
    ASSERT_TRUE(level.RunUntil(GameControl::IsGameOver, 20));
    // Ending at z = -5 shows that it went back and took the southern way.
    EXPECT_NEAR(creep.GetPos().z, -5, 0.1f);
}

TEST(Replanning, WithEveryWayShutACreepWaitsUntilOneOpens) {
    // At -8.9 the creep is still before the fork, at -2 it is already on the northern bridge and
    // has to come back first.
    for (float turnAt : {-8.9f, -2.f}) {
        TestLevel level(Fork());
        SendCreepPast(level, turnAt);
        UnitTower* wall = level.Build("Wall", "SouthBridge", {1, 0, -5});
        level.Build("Wall", "NorthBridge", {1, 0, 2});
        EXPECT_EQ(level.Get<Path>("Start").nextShortestIdx, -1);
        EXPECT_EQ(level.Get<Path>("Start").GetDistanceToEnd(), infinity);
        // The creep neither arrives nor goes through a wall in 15 seconds; once the southern wall
        // is sold, it must arrive within 20.
        EXPECT_FALSE(level.RunUntil(GameControl::IsGameOver, 15));
        Sell(level, wall);
        EXPECT_TRUE(level.RunUntil(GameControl::IsGameOver, 20)) << turnAt;
    }
}

TEST(Replanning, ACreepThatTurnsBackGetsOverAPlatformThatWasShutBehindIt) {
    // In the first case the path ends on the wide platform, and the wall takes the cell where
    // creeps leave for North. In the second the platform is a single cell in the middle of a path,
    // so the wall shuts it altogether.
    const std::pair<std::vector<std::string>, Vec3> cases[] = {
        {{TestLevel::Platform("Behind", -7, 0, 3, 5),
          TestLevel::PathThrough("Start", {"[-11, 0, 0]", "Behind"}, "nextPath: [South, North]"),
          TestLevel::PathThrough("North", {"[-5, 0, 2]", "NorthBridge", "[6, 0, 2]"})},
         {-6, 0, 2}},
        {{TestLevel::Platform("Behind", -5, 2, 1, 1),
          TestLevel::PathThrough("Start", {"[-9, 0, 0]"}, "nextPath: [South, Ramp]"),
          TestLevel::PathThrough("Ramp", {"[-7, 0, 2]", "Behind", "[-4, 0, 2]"}, "nextPath: [North]"),
          TestLevel::PathThrough("North", {"[-3, 0, 2]", "NorthBridge", "[6, 0, 2]"})},
         {-5, 0, 2}}};
    // The objects are copied because more are added to them, while the table itself is const.
    for (auto [objects, behind] : cases) {
        objects.push_back(TestLevel::Platform("NorthBridge", 0, 2, 5, 1));
        // South runs on to x = 16, so North is the shorter and the creep takes it at first.
        objects.push_back(TestLevel::PathThrough("South", {"[-5, 0, -5]", "[16, 0, -5]"}));
        TestLevel level({.spawner = TestLevel::Waves(1), .objects = objects});
        SendCreepPast(level, -2);
        // The order matters: the way behind the creep is shut while its way ahead is open, and
        // then the bridge is shut, so it has to turn back across a cell that now holds a tower.
        for (auto [platform, at] : {std::pair{"Behind", behind}, {"NorthBridge", {1, 0, 2}}}) {
            ASSERT_TRUE(MayBuild(level, platform, at));
            level.Build("Wall", platform, at);
        }
        EXPECT_TRUE(level.RunUntil(GameControl::IsGameOver, 20)) << behind.x;
    }
}

TEST(Replanning, ACreepThatTurnsInAMazeKeepsOutOfItsWalls) {
    for (const bool reopened : {false, true}) {
        TestLevel::Setup setup = Fork();
        setup.objects[0] = TestLevel::Platform("NorthBridge", 0, 2, 9, 3);
        // The end at x = 26 keeps South longer than North, even with the detours that the walls
        // add.
        setup.objects[4] = TestLevel::PathThrough("South", {"[-5, 0, -5]", "[26, 0, -5]"});
        TestLevel level(setup);
        // The walls leave a gap at z = 1 in the column x = -3, and gaps at z = 2 and 3 in the
        // column x = 3, so the creep has to weave.
        for (Vec3 at : {Vec3(-3, 0, 2), {-3, 0, 3}, {3, 0, 1}}) level.Build("Wall", "NorthBridge", at);
        UnitCreep& creep = SendCreepPast(level, -1);
        level.Build("Wall", "NorthBridge", {3, 0, 2});
        UnitTower* plug = level.Build("Wall", "NorthBridge", {3, 0, 3});
        ASSERT_TRUE(creep.reverse);
        // The gap opens again just after the creep has turned, so it has to replan twice from the
        // same spot.
        if (reopened) plug->Destroyed();

        float nearest = infinity;
        const auto watchToTheEnd = [&] {
            // The towers are read afresh in each frame, so a plug that is gone no longer counts.
            for (const UnitTower* wall : TowerManager::GetActiveTowerList())
                nearest = std::min(nearest, Distance(creep.GetPos(), wall->GetPos()));
            return GameControl::IsGameOver();
        };
        EXPECT_TRUE(level.RunUntil(watchToTheEnd, 30));
        // Neighbouring cells have their centres 1 apart, so 0.9 leaves little room for cutting a
        // corner.
        EXPECT_GT(nearest, 0.9f) << reopened;
    }
}

TEST(Replanning, ABranchingPlatformSwitchesToItsOtherExit) {
    // Start ends on the platform, so the cell where it is left depends on the next path: (2, 0, 0)
    // for East and (0, 0, 2) for North.
    TestLevel level({.spawner = TestLevel::Waves(1),
                     .objects = {TestLevel::Platform("Maze", 0, 0, 5, 5),
                                 TestLevel::PathThrough("Start", {"[-6, 0, 0]", "Maze"}, "nextPath: [East, North]"),
                                 TestLevel::PathThrough("East", {"[4, 0, 0]", "[5, 0, 0]"}),
                                 TestLevel::PathThrough("North", {"[0, 0, 4]", "[0, 0, 9]"})}});
    UnitCreep& creep = SendCreepPast(level, -1);
    EXPECT_EQ(level.Get<Path>("Start").nextShortestIdx, 0);
    ASSERT_TRUE(MayBuild(level, "Maze", {2, 0, 0}));
    level.Build("Wall", "Maze", {2, 0, 0});
    // With the exit to East shut, the one to North is the last and must stay free.
    EXPECT_FALSE(MayBuild(level, "Maze", {0, 0, 2}));
    ASSERT_TRUE(level.RunUntil(GameControl::IsGameOver));
    EXPECT_NEAR(creep.GetPos().z, 9, 0.1f);
}

TEST(BlockingTest, RefusesTheEntryTheExitAndTheLastGap) {
    TestLevel level(Crossing());
    EXPECT_FALSE(MayBuild(level, "Maze", {-2, 0, 0}));
    EXPECT_FALSE(MayBuild(level, "Maze", {2, 0, 0}));
    // Two walls fill the column x = 0 except for the cell at z = 1, which is then the last gap.
    for (float z : {-1, 0}) {
        EXPECT_TRUE(MayBuild(level, "Maze", {0, 0, z}));
        level.Build("Wall", "Maze", {0, 0, z});
    }
    EXPECT_FALSE(MayBuild(level, "Maze", {0, 0, 1}));
}

TEST(BlockingTest, AWayMayBeShutWhileAnotherIsOpen) {
    TestLevel level(Fork());
    EXPECT_TRUE(MayBuild(level, "SouthBridge", {0, 0, -5}));
    level.Build("Wall", "NorthBridge", {0, 0, 2});
    // The same cell that was allowed above is refused now, as it would shut the last way.
    EXPECT_FALSE(MayBuild(level, "SouthBridge", {0, 0, -5}));
}

TEST(BlockingTest, ACreepMayNotBeShutInBetweenTwoPlatforms) {
    TestLevel::Setup setup = Fork();
    setup.objects[3] = TestLevel::PathThrough("North", {"[-5, 0, 2]", "NorthBridge", "[5, 0, 2]", "Gate", "[8, 0, 2]"});
    setup.objects.push_back(TestLevel::Platform("Gate", 7, 2, 1, 1));
    TestLevel level(setup);
    // Past x = 3 the creep has left the northern bridge and has not yet reached the gate at 7.
    UnitCreep& creep = SendCreepPast(level, 3);
    level.Build("Wall", "NorthBridge", {0, 0, 2});
    // South is still open for newcomers, but this creep could go neither forward nor back.
    EXPECT_FALSE(MayBuild(level, "Gate", {7, 0, 2}));
    // The gate's cell reaches from 6.5 to 7.5, so past 7.2 the creep is beyond its centre and no
    // longer held in by a tower there.
    level.RunUntil([&] { return creep.GetPos().x > 7.2f; });
    EXPECT_TRUE(MayBuild(level, "Gate", {7, 0, 2}));
}

}  // namespace
}  // namespace Garvek
