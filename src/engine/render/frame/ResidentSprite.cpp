#include "engine/render/frame/ResidentSprite.h"

namespace Engine {
namespace {

// A drawing is enlarged to stand a close look; 2048 is all that GL ES promises.
Bitmap TexturePixels(const Sprite& sprite) {
    const float longest = std::max(sprite.size.x, sprite.size.y);
    const float zoom = std::min(sprite.IsVector() ? std::max(2 * longest, 256.f) : longest, 2048.f) / longest;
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
