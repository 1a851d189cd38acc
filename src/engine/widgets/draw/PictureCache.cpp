/*
 * Makes pictures of sprites and glyphs on demand and remembers them by size. Small ones are packed
 * into shelves of one atlas; when no shelf fits, the batch is flushed and the whole atlas
 * forgotten, so each lookup must be ready to make its picture again. Large sprites live outside
 * the atlas and are dropped only between frames, by last use. BeginFrame has to run before any
 * lookup, because it creates the atlas and advances the frame count that ages the large ones.
 */
#include "engine/widgets/draw/PictureCache.h"

#include <GLES3/gl3.h>

#include "engine/widgets/draw/Batch.h"
#include "engine/widgets/text/Font.h"

namespace Engine {
namespace {

constexpr int baseAtlasSide = 2048;  // what every GL ES 3.0 driver has
constexpr int largestSide = 2048;
constexpr int shelfStep = 8;
/// Large pictures grow by steps, so that resizing the window seldom has a backdrop drawn afresh.
constexpr int largeStep = 128;
// At four bytes a pixel this is about 96 MB: five textures of the largest size fit, a sixth does
// not.
constexpr std::int64_t largeBudgetPixels = 24'000'000;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

int AtlasSideFor(int screenWidth) {
    if (screenWidth <= baseAtlasSide) return baseAtlasSide;
    // Starts at the base side, so that a query that sets nothing still leaves a usable limit.
    GLint limit = baseAtlasSide;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return std::min(2 * baseAtlasSide, limit);
}

/// The size of the texture for a sprite whose longer side is drawn that long.
glm::ivec2 LargeSize(const Sprite& sprite, int drawn) {
    const float own = std::max(sprite.size.x, sprite.size.y);
    // Filtering alone shrinks a photograph well enough down to half its size.
    const bool asItIs = !sprite.IsVector() && own <= static_cast<float>(2 * drawn);
    // A bitmap 1000 long stays as it is when drawn at 600, but is made 512 long for 400. A vector
    // sprite drawn at 600 is made at 640.
    const float scale = asItIs ? 1 : static_cast<float>(RoundUp(drawn, largeStep)) / own;
    return glm::clamp(glm::ivec2(sprite.size * scale + 0.5f), 1, largestSide);
}

/// With its outermost pixels repeated once, so that filtering at an edge does not reach a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.width + 2, bitmap.height + 2, {}};
    padded.pixels.reserve(4 * padded.width * padded.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        // Clamping repeats the first and last rows; the three ranges below repeat the first and
        // last pixel of each row. The bitmap must have at least one pixel.
        const auto row = bitmap.pixels.begin() + 4 * bitmap.width * Clamp(y, 0, bitmap.height - 1);
        const auto end = row + 4 * bitmap.width;
        for (const auto& [from, to] : {std::pair(row, row + 4), {row, end}, {end - 4, end}})
            padded.pixels.insert(padded.pixels.end(), from, to);
    }
    return padded;
}

Bitmap WhiteWithAlpha(const GlyphPicture& glyph) {
    Bitmap bitmap{glyph.width, glyph.height, std::vector<std::uint8_t>(4 * glyph.coverage.size(), 255)};
    for (std::size_t i = 0; i < glyph.coverage.size(); ++i) bitmap.pixels[4 * i + 3] = glyph.coverage[i];
    return bitmap;
}

}  // namespace

void PictureCache::BeginFrame(int screenWidth) {
    // Counted up first, so that `frame_ - 1` below means the frame just drawn.
    ++frame_;
    DropOverBudget();
    const int side = AtlasSideFor(screenWidth);
    if (atlas_ && atlas_->width() == side) return;
    // Has to precede the replacement, as waiting polygons and remembered pictures still point to
    // the old atlas.
    EmptyAtlas();
    atlas_.emplace(Bitmap{side, side, {}});
}

const PictureCache::Picture& PictureCache::White() {
    if (!white_) white_ = Pack({1, 1, {255, 255, 255, 255}});
    return *white_;
}

const PictureCache::Picture& PictureCache::OfSprite(const Asset<Sprite>& sprite, glm::ivec2 size) {
    size = glm::clamp(size, 1, largestSide);
    const int side = atlas_->width();
    // With a side of 2048 the limit is 131072 pixels: 300 by 300 goes into the atlas, 400 by 400
    // does not. Neither does 1200 by 50, being longer than half the side.
    if (size.x * size.y > side * side / 32 || std::max(size.x, size.y) > side / 2) return OfLargeSprite(sprite, size);

    SpriteKey key(sprite, size.x, size.y);
    if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;
    // Packing may clear `sprites_`, so the entry is made only afterwards.
    const Picture picture = Pack(sprite->Rasterise(size.x, size.y));
    return sprites_[std::move(key)] = picture;
}

// Faces number a few dozen, glyphs at most 65536, and sizes and outlines stay below 1,300 subpixels.
std::optional<std::uint64_t> PictureCache::IdOf(const GlyphKey& key) {
    constexpr int faceBits = 12, glyphBits = 20, sizeBits = 16, outlineBits = 14, shiftBits = 2;
    static_assert(faceBits + glyphBits + sizeBits + outlineBits + shiftBits == 64);
    static_assert(Font::subpixels <= 1 << shiftBits);
    std::uint64_t id = 0;
    // Appends a value below those already added: face 1 and glyph 2 give 1 << 20 | 2. Refusing
    // values too wide for their bits keeps two keys from sharing an id, and the signed parameter
    // lets negative ones be noticed.
    const auto add = [&id](std::int64_t value, int bits) {
        if (value < 0 || value >= std::int64_t{1} << bits) return false;
        id = id << bits | static_cast<std::uint64_t>(value);
        return true;
    };
    if (add(key.face, faceBits) && add(key.glyph, glyphBits) && add(key.size, sizeBits) &&
        add(key.outline, outlineBits) && add(key.shift, shiftBits))
        return id;
    return std::nullopt;
}

const PictureCache::Picture& PictureCache::OfGlyph(const GlyphKey& key) {
    static const Picture none;
    const std::optional<std::uint64_t> packed = IdOf(key);
    if (!packed) return none;
    const std::uint64_t id = *packed;
    if (const auto known = glyphs_.find(id); known != glyphs_.end()) return known->second;

    GlyphPicture glyph = Font::Rasterise(key.face, key.glyph, key.size, key.shift);
    // Remembers an empty picture, so that a blank glyph is not rasterised at each use.
    if (glyph.coverage.empty()) return glyphs_[id];
    if (key.outline > 0) glyph = glyph.Grown(static_cast<float>(key.outline) / Font::subpixels);
    Picture picture = Pack(WhiteWithAlpha(glyph));
    // Heights count upwards from the pen: a glyph 12 high with its top at 9 reaches from -3 to 9.
    picture.pixels = {Vec2(glyph.left, glyph.top - glyph.height), Vec2(glyph.left + glyph.width, glyph.top)};
    return glyphs_[id] = picture;
}

const PictureCache::Picture& PictureCache::OfLargeSprite(const Asset<Sprite>& sprite, glm::ivec2 size) {
    // The key uses the stepped size, so nearby sizes share one texture.
    size = LargeSize(*sprite, std::max(size.x, size.y));
    const SpriteKey key(sprite, size.x, size.y);
    auto entry = large_.find(key);
    if (entry == large_.end())
        entry = large_.emplace(key, Large{Gl::Texture(sprite->Rasterise(size.x, size.y)), {}, 0}).first;
    Large& large = entry->second;
    large.lastUse = frame_;
    // The pointer is taken from the map's entry, which stays in place until it is erased. The v
    // range runs from 1 to 0 because bitmaps store their top row first.
    return large.picture = {&large.texture, {{0, 1}, {1, 0}}, {}};
}

void PictureCache::DropOverBudget() {
    const auto pixelsOf = [](const Large& large) { return large.texture.width() * large.texture.height(); };
    std::int64_t pixels = 0;
    for (const auto& [key, large] : large_) pixels += pixelsOf(large);
    while (pixels > largeBudgetPixels) {
        const auto oldest =
            std::ranges::min_element(large_, {}, [](const auto& entry) { return entry.second.lastUse; });
        // If even the oldest was used in the last frame, all were, and the budget is exceeded
        // rather than have them remade every frame. This also means that nothing dropped here was
        // drawn in that frame, so no flush is needed.
        if (oldest->second.lastUse >= frame_ - 1) return;
        pixels -= pixelsOf(oldest->second);
        large_.erase(oldest);
    }
}

PictureCache::Picture PictureCache::Pack(const Bitmap& bitmap) {
    // The spot includes the border of repeated pixels, hence the step of one below. A 10 by 12
    // bitmap at (0, 0) has u from 1 to 11 and v from 13 to 1, over the side.
    const glm::ivec2 spot = Allocate({bitmap.width + 2, bitmap.height + 2});
    atlas_->Update(spot.x, spot.y, Padded(bitmap));
    const Vec2 top = Vec2(spot + 1), side = Vec2(atlas_->width());
    return {&*atlas_, {(top + Vec2(0, bitmap.height)) / side, (top + Vec2(bitmap.width, 0)) / side}, {}};
}

glm::ivec2 PictureCache::Allocate(glm::ivec2 size) {
    // Heights share shelves in steps of 8 up to 64 and of 32 above: 41 goes on a shelf of 48, 70
    // on one of 96.
    const int side = atlas_->width(), height = RoundUp(size.y, size.y > 64 ? 4 * shelfStep : shelfStep);
    const auto shelf = shelves_.find(height);
    if (shelf == shelves_.end() || shelf->second.x + size.x > side) {
        // Resets `shelvesEnd_` to 0, so the new shelf starts at the top. It also invalidates
        // `shelf`, which is why the map is searched again below.
        if (shelvesEnd_ + height > side) EmptyAtlas();
        shelves_[height] = {0, shelvesEnd_};
        shelvesEnd_ += height;
    }
    glm::ivec2& next = shelves_[height];
    return std::exchange(next, next + glm::ivec2(size.x, 0));
}

void PictureCache::EmptyAtlas() {
    // Comes first, because waiting polygons refer to spots that the next pictures will overwrite.
    batch_.Flush();
    shelves_.clear();
    shelvesEnd_ = 0;
    white_.reset();
    glyphs_.clear();
    sprites_.clear();
}

}  // namespace Engine
