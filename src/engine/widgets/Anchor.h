#pragma once

#include "engine/assets/Fields.h"

namespace Engine {

/// A point of a rectangle, or a stretch across it, in shares of its size from the bottom left.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    static Anchor Point(Vec2 point) { return {point, point}; }

    Vec2 middle() const { return (min + max) * 0.5f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// Written by name ("top-left", "fill"), or as two or four numbers.
template <>
struct Codec<Anchor> : PlainCodec<Anchor> {
    static void Read(Anchor& value, const Node& node, const ReadContext& context);
};

}  // namespace Engine
