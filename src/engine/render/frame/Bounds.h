#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

inline float LargestMagnitude(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

/// A sphere that holds all of something.
struct Bounds {
    Vec3 center{0};
    float radius = 0;
};

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1)) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int side = 0; side < 6; ++side) {
            const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
            planes_[side] = plane / Length(Vec3(plane));
        }
    }

    bool Touches(const Bounds& bounds) const {
        return std::ranges::none_of(
            planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(bounds.center, 1)) < -bounds.radius; });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace Engine
