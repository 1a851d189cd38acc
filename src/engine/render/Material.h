#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// How one renderer's surface looks. Each renderer has its own.
struct Material {
    enum class Blend { Opaque, Transparent, Additive };
    friend constexpr auto EnumNames(Blend) { return "Opaque Transparent Additive"; }

    Color color;
    Blend blend = Blend::Opaque;
    float glow = 0;  ///< 1 ignores light and shadow
    Asset<Sprite> texture;
    Vec2 textureOffset{0}, textureScale{1};
    int order = 0;  ///< among surfaces that are not opaque, higher ones are drawn later

    static void Describe(Fields<Material>& fields);
};

}  // namespace Engine
