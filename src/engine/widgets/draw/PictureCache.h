#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/Box.h"

namespace Engine {

class Batch;

/// Sprites and glyphs at the sizes drawn. Small ones share an atlas, which starts afresh when it is full; large ones
/// have textures of their own, and those unused for longest go when they pass a budget.
class PictureCache {
public:
    /// Valid until the next is asked for.
    struct Picture {
        const Gl::Texture* texture = nullptr;
        Box uv;
        Box pixels;  ///< of a glyph, from its pen
    };

    /// Lengths are in the font's subpixels.
    struct GlyphKey {
        int face;
        std::uint32_t glyph;
        int size, shift, outline;
    };

    /// The key's fields side by side, or none when one lies outside what its bits hold: faces below 4096, glyphs below
    /// 2^20, sizes below 65536, outlines below 16384 and shifts below 4. A glyph without an id draws as nothing.
    static std::optional<std::uint64_t> IdOf(const GlyphKey& key);

    /// `batch` is flushed before pictures that it may refer to are dropped.
    explicit PictureCache(Batch& batch) : batch_(batch) {}

    void BeginFrame(int screenWidth);

    const Picture& White();
    const Picture& OfSprite(const Asset<Sprite>& sprite, glm::ivec2 size);
    const Picture& OfGlyph(const GlyphKey& key);

private:
    using SpriteKey = std::tuple<Asset<Sprite>, int, int>;
    struct Large {
        Gl::Texture texture;
        Picture picture;
        std::int64_t lastUse;
    };

    const Picture& OfLargeSprite(const Asset<Sprite>& sprite, glm::ivec2 size);
    void DropOverBudget();
    Picture Pack(const Bitmap& bitmap);
    glm::ivec2 Allocate(glm::ivec2 size);
    void EmptyAtlas();

    Batch& batch_;
    std::optional<Gl::Texture> atlas_;
    std::map<int, glm::ivec2> shelves_;  ///< by height, the next free spot
    int shelvesEnd_ = 0;
    std::optional<Picture> white_;
    std::unordered_map<std::uint64_t, Picture> glyphs_;
    std::map<SpriteKey, Picture> sprites_;
    std::map<SpriteKey, Large> large_;
    std::int64_t frame_ = 0;
};

}  // namespace Engine
