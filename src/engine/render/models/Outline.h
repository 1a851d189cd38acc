#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A polygon that does not cross itself. Its corners run clockwise, whichever way they were given.
class Outline {
public:
    explicit Outline(std::vector<Vec2> corners);

    /// Corners on the unit circle, with an edge across the positive second axis.
    static Outline Regular(int sides);
    /// Centred, with `cut` taken off each corner.
    static Outline Rectangle(Vec2 size, float cut);

    const std::vector<Vec2>& corners() const { return corners_; }

    /// Every edge moved inward by `distance`.
    Outline Inset(float distance) const;
    /// Clockwise triangles that cover it, as indices of corners.
    std::vector<std::array<std::size_t, 3>> Triangles() const;

private:
    std::vector<Vec2> corners_;
};

}  // namespace Engine
