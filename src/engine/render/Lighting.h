#pragma once

#include "engine/render/Listed.h"

namespace Engine {

/// The light of a scene. Sun and ambient light that add up to white show a surface in its own colour.
struct Light {
    Color color{1, 0.95f, 0.84f};
    float intensity = 0.95f;
    Color skyAmbient{0.57f, 0.63f, 0.77f}, groundAmbient{0.42f, 0.40f, 0.42f};
    Color fogColor;
    float fogStart = 0, fogEnd = 0;  ///< from the camera; there is no fog unless the end lies beyond the start
    float shadowStrength = 1;        ///< the share of the sunlight that a shadow takes away
    float shadowRadius = 24;
};

/// Lights the scene with a sun that shines along its object's z axis, and casts shadows on the ground around it.
class Lighting : public Listed<Lighting>, public Light {
public:
    static void Describe(Fields<Lighting>& fields);
};

}  // namespace Engine
