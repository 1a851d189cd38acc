#pragma once

#include <vector>

#include "level/reader/LevelMap.h"

namespace Garvek {

/// Adds a build platform for every rectangle of plots and every maze, and returns those of the mazes in their order.
std::vector<SceneObject*> AddBuildPlatforms(const LevelMap& map, SceneObject& root);

/// For a level whose towers may stand anywhere: closes everything but the open land of the map.
void FenceOpenLand(const LevelMap& map, SceneObject& root);

/// How far a plot's pad rises above its tier.
inline constexpr float padHeight = 0.1f;

}  // namespace Garvek
