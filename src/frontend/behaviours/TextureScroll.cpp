/*
 * Adds speed times elapsed time to both offsets each frame and hands them to the model's material.
 * The offsets advance even while there is no renderer.
 */
#include "frontend/behaviours/TextureScroll.h"

#include "engine/render/ModelRenderer.h"

namespace Garvek {
namespace {

void Advance(float& offset, float speed) {
    offset += speed * Time::Delta();
    // Anything past 1 starts again at exactly 0; a negative speed never gets here.
    if (offset > 1) offset = 0;
}

}  // namespace

void TextureScroll::Describe(Fields<TextureScroll>& fields) {
    fields.Add("moveTextureSpeedX", &TextureScroll::moveTextureSpeedX)
        .Add("moveTextureSpeedY", &TextureScroll::moveTextureSpeedY);
}

void TextureScroll::OnFrame() {
    Advance(moveX, moveTextureSpeedX);
    Advance(moveY, moveTextureSpeedY);
    if (auto* renderer = GetComponent<ModelRenderer>()) renderer->material.textureOffset = {moveX, moveY};
}

}  // namespace Garvek
