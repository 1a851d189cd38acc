#include "engine/render/frame/ResidentSprite.h"

namespace Engine {
namespace {

// A drawing gets twice its size to stand a close look; 2048 is all that GL ES promises.
Bitmap TexturePixels(const Sprite& sprite) {
    const float zoom = std::min(sprite.IsVector() ? 2.f : 1.f, 2048 / std::max(sprite.size.x, sprite.size.y));
    return sprite.Rasterise(RoundToInt(sprite.size.x * zoom), RoundToInt(sprite.size.y * zoom));
}

}  // namespace

void ResidentSprite::Bind(Tiling tiling) {
    std::optional<Gl::Texture>& texture = textures_[static_cast<std::size_t>(tiling)];
    const Gl::Texture::Sampling sampling{
        .repeat = tiling != Tiling::None, .mipmaps = true, .clampRows = tiling == Tiling::Lengthwise};
    if (!texture) texture.emplace(TexturePixels(sprite_), sampling);
    texture->Bind();
}

}  // namespace Engine
