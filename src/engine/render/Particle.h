#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// One particle as it is at this moment, in world space.
struct Particle {
    Vec3 position, velocity;
    float size;
    float angle;  ///< radians
    Vec3 axis;    ///< what a model tumbles about
    Color color;
};

}  // namespace Engine
