/*
 * Names the axes and turns one into a unit vector: Y gives (0, 1, 0).
 */
#pragma once

#include "engine/core/Math.h"

namespace Garvek {

enum class Axis { X, Y, Z };
constexpr auto EnumNames(Axis) { return "X Y Z"; }

inline Engine::Vec3 DirectionOf(Axis axis) { return {axis == Axis::X, axis == Axis::Y, axis == Axis::Z}; }

}  // namespace Garvek
