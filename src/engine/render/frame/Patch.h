#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// An unlit, textured quadrangle: a sprite, a particle or a stretch of a ribbon.
struct Patch {
    struct Corner {
        Vec3 position;
        Vec2 uv;     ///< from the picture's top left
        Color tint;  ///< premultiplied, so that covering and adding light are one kind of blending
    };

    static Color Tint(Color color, float additive) {
        return (color * color.a).WithAlpha(color.a * (1 - Clamp01(additive)));
    }

    /// A whole picture, reaching `right` and `up` from its centre.
    static Patch Around(Vec3 center, Vec3 right, Vec3 up, Color tint) {
        return {{{{center - right + up, {0, 0}, tint},
                  {center + right + up, {1, 0}, tint},
                  {center + right - up, {1, 1}, tint},
                  {center - right - up, {0, 1}, tint}}}};
    }

    std::array<Corner, 4> corners;
};

}  // namespace Engine
