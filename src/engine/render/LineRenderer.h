#pragma once

#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace Engine {

/// A ribbon through points of the world. Its texture repeats along it, once per unit of length.
class LineRenderer : public Listed<LineRenderer> {
public:
    std::vector<Vec3> points;
    float startWidth = 1, endWidth = 1, widthMultiplier = 1;
    bool flat = false;  ///< lies level, where otherwise it faces the camera
    Material material{.blend = Material::Blend::Transparent, .glow = 1};

    static void Describe(Fields<LineRenderer>& fields);
};

}  // namespace Engine
