#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A ribbon that follows its object, narrowing and fading with age.
class TrailRenderer : public Component {
public:
    float seconds = 0.3f;
    float width = 0.1f;
    Material material{.blend = Material::Blend::Additive, .glow = 1};

    static void Describe(Fields<TrailRenderer>& fields);

    void Clear();
};

}  // namespace Engine
