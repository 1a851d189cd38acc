#pragma once

#include "engine/platform/Input.h"
#include "level/Prelude.h"

namespace Garvek {

inline Vec2 PreviousPosition(const Touch& touch) { return touch.position - touch.delta; }

/// How many pixels further apart two fingers are than in the last frame.
inline float Spread(const Touch& a, const Touch& b) {
    return Distance(a.position, b.position) - Distance(PreviousPosition(a), PreviousPosition(b));
}

}  // namespace Garvek
