/*
 * Works out how large a sprite stands in the world, from its size, scale and rotation.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("order", &SpriteRenderer::order);
}

Vec3 SpriteRenderer::WorldSize() const {
    const Quat rotation = transform().rotation();
    // Absolute values add up to the box: 2 by 1 turned 45 degrees about z spans about 2.12 in x
    // and y.
    return glm::abs(rotation * rightAxis * Extent().x) + glm::abs(rotation * upAxis * Extent().y);
}

Vec2 SpriteRenderer::Extent() const {
    return sprite ? sprite->size / Sprite::pixelsPerWorldUnit * Vec2(transform().world().scale) : Vec2(0);
}

}  // namespace Engine
