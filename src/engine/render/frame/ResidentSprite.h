#pragma once

#include <array>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

/// How a picture goes on beyond its edges.
enum class Tiling { None, Lengthwise, Both };

/// A sprite as the world draws it. It does not touch GL before the first `Bind`.
class ResidentSprite {
public:
    ResidentSprite(const Sprite& sprite, int number) : sprite_(sprite), number_(number) {}

    int number() const { return number_; }
    void Bind(Tiling tiling);

private:
    const Sprite& sprite_;
    int number_;
    std::array<std::optional<Gl::Texture>, 3> textures_;  ///< by tiling
};

}  // namespace Engine
