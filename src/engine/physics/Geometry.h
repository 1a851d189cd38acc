#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

using Triangle = std::array<Vec3, 3>;

/// The distances along a line between which it is inside a shape; it misses when `enter` > `leave`.
struct Span {
    float enter = -infinity, leave = infinity;
};

Span SpanInBox(const Ray& line, Vec3 low, Vec3 high);
/// 0 inside.
float DistanceToBox(Vec3 point, Vec3 low, Vec3 high);

/// From either side, in lengths of the ray's direction.
std::optional<float> RaycastTriangle(const Ray& ray, const Triangle& triangle);
float DistanceToTriangle(Vec3 point, const Triangle& triangle);

}  // namespace Engine
