/*
 * Turns the areas of a level map into build platforms and box colliders, all placed under one root
 * object. Plots become a platform per rectangle and mazes one per patch, with blocks on the maze
 * cells that are restricted. FenceOpenLand works the other way round, and puts blocks on
 * everything that is not open land, including a wide band around the map.
 */
#include "level/reader/BuildSites.h"

#include "engine/physics/Collider.h"
#include "level/reader/Placement.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

using Use = CellKind::Use;

SceneObject& AddPlatform(const LevelMap& map, const Area& area, const Node& description, float height,
                         SceneObject& root) {
    // The quarter turn about x lays the platform flat, so the area's north-south size goes into
    // the y scale.
    return Place(description, root, {map.Center(area, height), Euler(90, 0, 0), Vec3(area.size, 1)});
}

void AddBlock(const LevelMap& map, const Area& area, int layer, SceneObject& root) {
    // Short of the cells' edges, so that the neighbours stay usable.
    constexpr float margin = 0.15f, height = 6;
    SceneObject& block = CreateObject("Block", &root);
    block.layer = layer;
    block.transform().SetLocalPosition(map.Center(area, 0));
    // A single cell gets a box 0.7 wide and 5.7 high, as the margin comes off both ends of every
    // axis.
    block.AddComponent<BoxCollider>().size = Vec3(area.size.x, height, area.size.y) - 2 * margin;
}

SceneObject& AddMaze(const LevelMap& map, const Area& maze, SceneObject& root) {
    Node description = Using("level/Maze", {});
    maze.ForEach([&](Cell cell) {
        const CellKind& kind = map[cell];
        if (kind.IsMaze() && kind.platform) description = description.Merged(kind.platform);
        // The area is the bounding rectangle of the patch, so it may hold cells that are no maze
        // at all, and these become obstacles too.
        if (kind.use != Use::Maze)
            AddBlock(map, {cell}, kind.use == Use::MazeNoBuild ? GetLayerNoBuild() : GetLayerObstacle(), root);
    });
    constexpr float aboveRoad = 0.03f;
    return AddPlatform(map, maze, description, aboveRoad, root);
}

}  // namespace

std::vector<SceneObject*> AddBuildPlatforms(const LevelMap& map, SceneObject& root) {
    for (const Area& plot : map.Rectangles([](const CellKind& kind) { return kind.use == Use::Plot; })) {
        // A rectangle has one symbol throughout, so its first cell speaks for all.
        const CellKind& kind = map[plot.first];
        const Node plain = Using("level/Plot", {});
        AddPlatform(map, plot, kind.platform ? plain.Merged(kind.platform) : plain,
                    map.region().HeightOf(kind.tier) + padHeight, root);
    }
    std::vector<SceneObject*> mazes;
    for (const Area& maze : map.mazes()) mazes.push_back(&AddMaze(map, maze, root));
    return mazes;
}

void FenceOpenLand(const LevelMap& map, SceneObject& root) {
    const auto closed = [](const CellKind& kind) { return kind.use != Use::None || kind.tier != Tier::Land; };
    for (const Area& area : map.Rectangles(closed))
        AddBlock(map, area, map[area.first].use == Use::Road ? GetLayerPath() : GetLayerNoBuild(), root);

    // For a map of 20 by 10 cells, the west and east bands span x from -100 to 0 and from 20 to
    // 120, the south and north ones y from -100 to 0 and from 10 to 110. They overlap at the
    // corners.
    constexpr int far = 100;
    const Cell size = map.area().size;
    for (const Area& beyond : {Area{{-far, -far}, {far, 3 * far}}, Area{{size.x, -far}, {far, 3 * far}},
                               Area{{-far, -far}, {3 * far, far}}, Area{{-far, size.y}, {3 * far, far}}})
        AddBlock(map, beyond, GetLayerNoBuild(), root);
}

}  // namespace Garvek
