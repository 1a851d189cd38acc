#pragma once

#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class BuildPlatform;

/// A place where the player would consider a tower.
struct Site {
    Vec3 position{0};
    Ref<BuildPlatform> platform;  ///< null on free-form ground
    int node = 0;
    float detour = 0;  ///< for a wall of a maze, its share of the way that the walls will add

    /// Every site of the level that the pointer can reach and that a planned maze does not need for its route.
    static std::vector<Site> Survey();

    bool IsFree() const;
    bool Takes(int prefabID) const;
};

}  // namespace Garvek
