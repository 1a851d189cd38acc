/*
 * Checks how a platform turns its size into a grid of cells, how points in the world map to those
 * cells when it is turned, and how it finds the obstacles on it. Each test starts the level again
 * inside a loop, so the platform has to be fetched anew after every Start.
 */
#include "level/building/BuildPlatform.h"

#include <gmock/gmock.h>

#include "support/TestLevel.h"

namespace Garvek {
namespace {

TEST(BuildPlatform, IsSquaredToWholeCellsAndLosesNone) {
    TestLevel level;
    // Sizes are rounded to whole cells, with one as the least: 2.4 gives 2, 0.3 gives 1, and 9.1 /
    // 0.7 gives 13, which cutting off the fraction could turn into 12.
    for (auto [gridSize, width, depth, cells] :
         {std::tuple{1.f, 2.4f, 0.3f, glm::ivec2(2, 1)}, {1, 2.5f, 3.5f, {2, 4}}, {0.7f, 9.1f, 9.1f, {13, 13}}}) {
        level.Start({.building = fmt::format("gridSize: {}", gridSize),
                     .objects = {TestLevel::Platform("Field", 0, 0, width, depth)}});
        const BuildPlatform& field = level.Get<BuildPlatform>("Field");
        EXPECT_EQ(field.size, cells);
        EXPECT_EQ(field.nodeGraph.size(), cells.x * cells.y);
    }
}

TEST(BuildPlatform, KeepsItsHeadingAndSnapsAHitToTheCellUnderIt) {
    TestLevel level;
    for (float yaw : {0.f, 30.f, 90.f, 181.5f, 270.f}) {
        level.Start({.objects = {TestLevel::Platform("Field", 4, -2, 2, 3, yaw)}});
        BuildPlatform& field = level.Get<BuildPlatform>("Field");
        EXPECT_EQ(field.GetHeading(), yaw);
        const auto inWorld = [&](float x, float z) { return Vec3(4, 0, -2) + Euler(0, yaw, 0) * Vec3(x, 0, z); };
        // Two by three cells have their centres at x = -0.5 and 0.5 and at z = -1, 0 and 1,
        // numbered along x first: the cell at x 0.5, z 1 is node 2 * 2 + 1 = 5.
        for (auto [x, z, cellX, cellZ, id] : {std::tuple{0.3f, 0.6f, 0.5f, 1.f, 5}, {-0.3f, -0.4f, -0.5f, 0.f, 2}}) {
            EXPECT_LT(Distance(field.GetTilePos(inWorld(x, z), 1), inWorld(cellX, cellZ)), 1e-4f) << yaw;
            EXPECT_LT(Distance(field.GetNode(id).pos, inWorld(cellX, cellZ)), 1e-4f) << yaw;
        }
    }
}

TEST(BuildPlatform, SeesWhatStandsOnItWhateverTheOrderOfCreation) {
    TestLevel level;
    for (unsigned shuffle = 0; shuffle < 8; ++shuffle) {
        level.Start({.objects = {TestLevel::Platform("Field", 0, 0, 4, 1), TestLevel::Platform("Twin", 0, 0, 4, 1),
                                 "{name: Rock, layer: 26, position: [-1.5, 0, 0], SphereCollider: {radius: 0.5}}",
                                 "{name: Pond, layer: 25, position: [-0.5, 0, 0], SphereCollider: {radius: 0.5}}",
                                 "{use: fixture/Wall, position: [0.5, 0, 0]}"},
                     .shuffle = shuffle});
        std::string cells;
        for (const NodeTD& node : level.Get<BuildPlatform>("Field").nodeGraph)
            cells += !node.IsWalkable() ? '#' : node.IsBlockedForTower() ? '~' : '.';
        EXPECT_EQ(cells, "#~..") << shuffle;
        // Cell 0 is nearer but holds the rock; the pond in cell 1 keeps out towers, not walkers.
        EXPECT_EQ(level.Get<BuildPlatform>("Field").GetNearestNode({-9, 0, 0}, SearchMode::Walkable)->ID, 1);
    }
}

}  // namespace
}  // namespace Garvek
