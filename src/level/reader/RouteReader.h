#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "level/reader/LevelMap.h"

namespace Garvek {

class Path;

/// Turns a level's routes into paths, with a gate where creeps enter, a base where they arrive and a line between.
class RouteReader {
public:
    /// `mazes` holds the build platform of each of the map's mazes.
    RouteReader(const LevelMap& map, std::span<SceneObject* const> mazes, SceneObject& root)
        : map_(map), mazes_(mazes), root_(root) {}

    /// In the order in which they are written; each path's object has its route's name.
    std::vector<Path*> Read(const Node& routes);

private:
    struct Route;

    std::vector<Cell> Trace(const Route& route) const;
    std::vector<Cell> Walk(Cell from, char to, const Node& source) const;
    Cell FindMark(char mark, const Node& source) const;
    SceneObject* MazeAt(Cell cell) const;
    Path& AddPath(const Route& route);
    void AddLandmark(const Node& description, Cell cell, Cell heading);

    const LevelMap& map_;
    std::span<SceneObject* const> mazes_;
    SceneObject& root_;
    std::vector<Cell> landmarks_;
};

}  // namespace Garvek
