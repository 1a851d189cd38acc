/*
 * Checks the routes that a platform's search finds over its cells: their length against an
 * independent search, their order among equals, and how towers and smoothing shape them. Field
 * starts the level again with a single platform, so a reference from an earlier call is no longer
 * valid after the next one. Nodes are numbered along x first, so the node at column x and row z
 * has the number z * width + x.
 */
#include "level/paths/AStar.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

BuildPlatform& Field(TestLevel& level, int width, int depth, const std::string& grid = "", float yaw = 0) {
    level.Start({.grid = grid, .objects = {TestLevel::Platform("Field", 0, 0, width, depth, yaw)}});
    return level.Get<BuildPlatform>("Field");
}

// Turns the points of a route back into node numbers. That suits routes from cell to cell; a
// smoothed one may have points between the centres.
std::vector<int> Route(BuildPlatform& field, int from, int to, int blocked = -1) {
    std::vector<int> ids;
    for (Vec3 point : field.searchPath(from, to, blocked)) ids.push_back(field.GetNearestNode(point)->ID);
    return ids;
}

float LengthOf(const std::vector<Vec3>& route) {
    // An empty route means that there is no way, which must differ from the single point of a
    // route that ends where it starts.
    float length = route.empty() ? infinity : 0;
    for (std::size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);
    return length;
}

/// The distances from `start` by Dijkstra's search over the cells, where a diagonal step needs both its corners free.
std::vector<float> PlainDistances(BuildPlatform& field, int start, bool diagonals) {
    const int width = field.size.x, depth = field.size.y;
    const auto isFree = [&](int x, int z) {
        // The bounds come first, so GetNode is not asked for a cell outside the grid.
        return x >= 0 && x < width && z >= 0 && z < depth && field.GetNode(z * width + x).walkable;
    };
    std::vector<float> settled(width * depth, infinity);
    // The map serves as a priority queue, with the nearest cell in front; a cell can wait in it
    // several times.
    std::multimap<float, int> reached{{0, start}};
    // The entry in front is erased after the body, even on continue. It is still the one just
    // handled, since no step is negative and a multimap puts equal keys behind those it has.
    for (; !reached.empty(); reached.erase(reached.begin())) {
        const auto [distance, id] = *reached.begin();
        if (settled[id] != infinity) continue;
        settled[id] = distance;
        const int x = id % width, z = id / width;
        for (int dx : {-1, 0, 1})
            for (int dz : {-1, 0, 1})
                if ((diagonals || !dx || !dz) && isFree(x + dx, z + dz) && isFree(x + dx, z) && isFree(x, z + dz))
                    reached.emplace(distance + std::hypot(dx, dz), id + dz * width + dx);
    }
    return settled;
}

TEST(GridRoutes, AreAsShortAsAPlainSearchFindsThem) {
    TestLevel level;
    // The fixed seed makes the same 120 mazes in every run.
    Random random(7);
    for (int maze = 0; maze < 120; ++maze) {
        // Odd mazes allow diagonal steps, and the platform is turned by 0, 45 or 90 degrees in
        // rotation.
        const bool diagonals = maze % 2;
        BuildPlatform& field = Field(level, random.Range(1, 17), random.Range(1, 17),
                                     fmt::format("diagonalNeighbour: {}", diagonals), maze % 3 * 45);
        const int count = field.size.x * field.size.y, start = random.Range(0, count);
        // The start stays open and about a quarter of the other cells are shut.
        for (NodeTD& node : field.nodeGraph) node.SetWalkable(node.ID == start || random.Value() > 0.25f);
        const std::vector<float> expected = PlainDistances(field, start, diagonals);
        // Shut and unreachable ends are included: both sides are then infinite, which FloatNear
        // accepts as equal.
        for (int end = 0; end < count; ++end)
            ASSERT_THAT(LengthOf(field.searchPath(start, end)), testing::FloatNear(expected[end], 1e-3f))
                << "maze " << maze << ", from " << start << " to " << end;
    }
}

TEST(GridRoutes, TiesFallTheSameWayHoweverThePlatformIsTurned) {
    TestLevel level;
    for (float yaw : {0, 90, 180, 270}) {
        BuildPlatform& field = Field(level, 3, 2, "", yaw);
        std::vector<int> neighbours;
        for (const NodeTD::Link& link : field.GetNode(4).neighbourNode) neighbours.push_back(link.node->ID);
        // Node 4 is the middle of the upper row: left and right come first, then the cell below.
        EXPECT_THAT(neighbours, ElementsAre(3, 5, 1)) << yaw;

        BuildPlatform& square = Field(level, 3, 3, "", yaw);
        // Around the blocked centre both ways are equally long; the one through the lower row wins
        // here, and the left column wins below.
        EXPECT_THAT(Route(square, 3, 5, 4), ElementsAre(3, 0, 1, 2, 5)) << yaw;
        EXPECT_THAT(Route(square, 7, 1, 4), ElementsAre(7, 6, 3, 0, 1)) << yaw;
    }
}

TEST(GridRoutes, ABlockedNodeCountsForOneSearchOnly) {
    TestLevel level;
    BuildPlatform& row = Field(level, 3, 1);
    EXPECT_THAT(Route(row, 0, 2, 1), ElementsAre());
    EXPECT_THAT(Route(row, 0, 2), ElementsAre(0, 1, 2));
    EXPECT_THAT(Route(row, 1, 1), ElementsAre(1));
}

TEST(GridRoutes, ATowerStopsADiagonalStepOrACutCornerButAMineOnlyTheCut) {
    TestLevel level;
    // From corner to corner of four cells, 2 points are a direct step and 3 go round. The tower
    // stands on node 1, beside the diagonal; a wall forbids the step past it, while a mine just
    // keeps smoothing from cutting the corner.
    for (auto [grid, tower, points] : {std::tuple{"diagonalNeighbour: true", "Mine", 2},
                                       {"diagonalNeighbour: true", "Wall", 3},
                                       {"pSmoothing: Diagonal", "", 2},
                                       {"pSmoothing: Diagonal", "Mine", 3}}) {
        BuildPlatform& field = Field(level, 2, 2, grid);
        if (*tower) level.Build(tower, "Field", field.GetNode(1).pos);
        EXPECT_EQ(field.searchPath(0, 3).size(), points) << grid << " " << tower;
    }
}

TEST(FreeSmoothing, WalksStraightInEvenStepsButKeepsClearOfTowers) {
    TestLevel level;
    BuildPlatform& field = Field(level, 10, 7, "pSmoothing: Free");
    const std::vector<Vec3> row = field.searchPath(0, 9);
    ASSERT_EQ(row.size(), 10);
    // The row is 9 long, so steps of 1.1 give nine points up to x = 4.3, and the tenth is the end
    // at 4.5, which is not an even step and is left out of the loop.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(row[i].x, -4.5f + 1.1f * i, 1e-4f);
    EXPECT_NEAR(LengthOf(field.searchPath(0, 69)), std::hypot(9, 6), 1e-3f);

    const Vec3 tower = level.Build("Wall", "Field", {0.5f, 0, 0})->GetPos();
    // Nodes 30 and 39 are the ends of the middle row, so the straight line would run right through
    // the wall.
    for (Vec3 point : field.searchPath(30, 39)) EXPECT_GT(Distance(point, tower), 0.9f);
}

}  // namespace
}  // namespace Garvek
