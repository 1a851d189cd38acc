#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "level/Prelude.h"

namespace Garvek {

class BuildPlatform;

/// Where to put a few walls on a platform that creeps cross, so that they go the longest way round.
class MazePlan {
public:
    explicit MazePlan(BuildPlatform& platform);

    bool IsWall(int node) const { return std::ranges::count(walls_, node) > 0; }
    /// Whether the creeps will need the node once the walls stand.
    bool IsOnRoute(int node) const { return onRoute_[node]; }
    /// The steps that each wall adds to a crossing.
    float detourPerWall() const { return detourPerWall_; }

private:
    /// The steps of all crossings together, or 0 when one is cut off. It marks the routes.
    int Walk(const std::vector<int>& walls);
    std::vector<int> Vary(std::vector<int> walls, Random& random) const;

    BuildPlatform* platform_;
    std::vector<std::pair<int, int>> crossings_;  ///< entry and exit nodes
    std::vector<int> walls_;
    std::vector<bool> onRoute_;
    float detourPerWall_ = 0;
};

}  // namespace Garvek
