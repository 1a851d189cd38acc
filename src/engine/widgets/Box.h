#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An upright rectangle.
struct Box {
    Vec2 min{0}, max{0};

    bool operator==(const Box&) const = default;

    Vec2 size() const { return max - min; }
    /// The point at those shares of the size.
    Vec2 At(Vec2 share) const { return min + size() * share; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

    /// Less the margins left, bottom, right and top.
    Box Inset(Vec4 margins) const { return {min + Vec2(margins), max - Vec2(margins.z, margins.w)}; }
    Box Intersect(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// A box of that size, placed against the point of this one that `alignment` names.
    Box Align(Vec2 extent, Vec2 alignment) const {
        const Vec2 corner = At(alignment) - extent * alignment;
        return {corner, corner + extent};
    }
};

}  // namespace Engine
