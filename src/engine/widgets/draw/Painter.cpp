/*
 * Turns boxes, sprites, frames and text, placed in an object's own units, into textured polygons
 * for the batch. Begin has to come first in a frame, since it readies the atlas; Aim then sets the
 * pose, tint and clip that the drawing methods share. Each shape takes a picture of fitting size
 * from the cache, is moved to the screen and cut by the clip; all but glyphs are cut by a mask
 * before that. A picture is used up before the next is requested, as that request may empty the
 * atlas.
 */
#include "engine/widgets/draw/Painter.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextBlock.h"

namespace Engine {
namespace {

constexpr float largestGlyphPixels = 320;
/// Above this size, whole pixels space the letters finely enough.
constexpr float finelySpacedPixels = 48;

/// The next power of the square root of two, so that an animated scale needs few pictures.
float ScaleStep(float scale) { return std::exp2(std::ceil(2 * std::log2(Clamp(scale, 0.5f, 4.f)) - 0.05f) / 2); }

glm::ivec2 WholePixels(Vec2 size) { return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)}; }

}  // namespace

void Painter::Begin(int screenWidth) { pictures_.BeginFrame(screenWidth); }

void Painter::Aim(const Pose& pose, Color tint, const Box& clip) {
    const float unit = Canvas::ScaleFactor();
    origin_ = pose.position;
    axes_ = {Vec2(pose.rotation * rightAxis) * pose.scale.x, Vec2(pose.rotation * upAxis) * pose.scale.y};
    // Exact means that a unit right and a unit up land as upright steps of the canvas's scale,
    // within a ten-thousandth. Under a rotation, a flip or another scale nothing is snapped.
    exact_ = Distance(axes_[0], Vec2(unit, 0)) + Distance(axes_[1], Vec2(0, unit)) < 1e-4f * unit;
    // An enlargement of 1.1 steps up to 1.41, so its pictures are shrunk a little rather than
    // stretched; up to about 1.017 it stays at 1. Above 4 they are stretched after all.
    density_ = exact_ ? unit : unit * ScaleStep(std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)) / unit);
    tint_ = tint;
    clip_ = clip;
}

// The clip is an upright box, so a rotated box narrows it only to the bounds of its four corners.
void Painter::ClipTo(const Box& box) {
    Box bounds{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 corner = ToScreen(box.At(share));
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    clip_ = clip_.Intersect(bounds);
}

void Painter::Fill(const Box& box, const Box& mask, Color color) {
    Box snapped = Snap(box);
    snapped.max = glm::max(snapped.max, snapped.min + 1 / density_);  // a hairline never rounds away
    const Picture& white = pictures_.White();
    DrawMasked({snapped, white.uv}, Follow(mask, box, snapped), *white.texture, color);
}

void Painter::DrawSprite(const Asset<Sprite>& sprite, const Box& box, const Box& mask, Color color) {
    const Vec2 ratio = box.size() * density_ / sprite->size;
    const float low = std::min(ratio.x, ratio.y), high = std::max(ratio.x, ratio.y);
    const bool inShape = high < low * 1.05f;
    // A bitmap is not requested above its own size, while a vector sprite may be, up to twice the
    // smaller ratio. A 100 by 100 sprite drawn 300 by 100 pixels is made 200 by 200 as a vector,
    // but 100 by 100 as a bitmap.
    const float scale = sprite->IsVector() ? std::min(high, 2 * low) : std::min(high, 1.f);
    const glm::ivec2 pixels = WholePixels(inShape && scale == high ? box.size() * density_ : sprite->size * scale);

    // The size is rounded apart from the place, or a moving sprite would waver.
    Box snapped = Snap(box);
    // At one pixel per unit, a width of 10.4 snaps to 10 from a left edge of 0, but to 11 from
    // 0.3. Rounding the size by itself gives 10 in both places.
    if (exact_ && inShape && mask == box)
        snapped.max = snapped.min + Vec2(WholePixels(box.size() * density_)) / density_;
    const Picture& picture = pictures_.OfSprite(sprite, pixels);
    DrawMasked({snapped, picture.uv}, Follow(mask, box, snapped), *picture.texture, color);
}

void Painter::DrawFrame(const Asset<Sprite>& sprite, float borderScale, const Box& box, const Box& mask, Color color) {
    // A box too small for the borders shrinks them, in steps so that an animated size needs few pictures.
    const Vec2 low(sprite->border), high(sprite->border.z, sprite->border.w);
    const Vec2 room = box.size() / glm::max(low + high, 0.01f);
    // Two borders of 10 in a box 15.5 wide leave a room of 0.775, which rounds up to 13/16. The
    // borders then come to 16.25, slightly too much, so the points below are held at `middle`.
    const float scale = std::min(borderScale, std::ceil(std::min(room.x, room.y) * 16) / 16);
    const Vec2 pixels = WholePixels(sprite->size * scale * density_);
    const Vec2 lowPixels = glm::round(low * scale * density_), highPixels = glm::round(high * scale * density_);

    const Box outer = Snap(box);
    const Vec2 middle = outer.At(low / glm::max(low + high, 0.01f));
    const Vec2 points[] = {outer.min, glm::min(outer.min + lowPixels / density_, middle),
                           glm::max(outer.max - highPixels / density_, middle), outer.max};
    // Borders are whole pixels both here and in `points`, so that cuts through the picture and
    // cuts on the screen agree.
    const Vec2 shares[] = {Vec2(0), lowPixels / pixels, 1.f - highPixels / pixels, Vec2(1)};
    const Box shown = Follow(mask, box, outer);
    const Picture& picture = pictures_.OfSprite(sprite, pixels);
    for (int slice = 0; slice < 9; ++slice) {
        const auto cell = [x = slice % 3, y = slice / 3](const Vec2* lines) {
            return Box{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
        };
        const Box uv{picture.uv.At(cell(shares).min), picture.uv.At(cell(shares).max)};
        if (!cell(points).IsEmpty()) DrawMasked({cell(points), uv}, shown, *picture.texture, color);
    }
}

void Painter::DrawText(const TextBlock& block, Vec2 topLeft, Color color) {
    // Markup may change a glyph's colour but not its alpha, so coloured words fade along with the
    // rest.
    for (const Glyph& glyph : block.glyphs())
        DrawGlyph(glyph, topLeft, block.fontSize(), 0, glyph.color.value_or(color).WithAlpha(color.a));
}

void Painter::DrawSilhouette(const TextBlock& block, Vec2 topLeft, float edge, Color color) {
    for (const Glyph& glyph : block.glyphs()) DrawGlyph(glyph, topLeft, block.fontSize(), edge, color);
}

Vec2 Painter::Snap(Vec2 point) const {
    // The extra hundredth makes edges that lie on a half pixel round up even when float error
    // leaves them just below it. Dividing by `density_` undoes ToScreen only because the axes are
    // upright here.
    return exact_ ? (glm::floor(ToScreen(point) + 0.51f) - origin_) / density_ : point;
}

Box Painter::Follow(const Box& mask, const Box& box, const Box& snapped) const {
    // An unmasked shape takes `snapped` itself, or the mask would cut off what the caller added
    // after snapping, such as a hairline's full pixel.
    return mask == box ? snapped : Snap(mask);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 topLeft, float size, float edge, Color color) {
    if (size <= 0) return;
    constexpr int n = Font::subpixels;
    // A size of 100 at density 4 would need 400 pixels; the density drops to 3.2 and the picture
    // of 320 is stretched.
    const float density = std::min(density_, largestGlyphPixels / size);
    Vec2 pen = topLeft + glyph.pen;
    int shift = 0;
    if (exact_ && size * density < finelySpacedPixels) {
        const Vec2 onScreen = ToScreen(pen);
        const int subpixel = RoundToInt(onScreen.x * n);
        // The mask needs n to be a power of two, and works left of the screen's edge too. With n
        // at 4, x = 10.3 gives 41: shift 1 from pixel 10.
        shift = subpixel & (n - 1);
        pen = (Vec2((subpixel - shift) / n, Round(onScreen.y)) - origin_) / density;
    } else {
        pen = Snap(pen);
    }
    const Picture& picture = pictures_.OfGlyph(
        {glyph.face, glyph.index, std::max(RoundToInt(size * density * n), 1), shift, RoundToInt(edge * density * n)});
    // Blank glyphs, such as a space, and keys out of range have no texture.
    if (!picture.texture) return;
    const Box box{pen + picture.pixels.min / density, pen + picture.pixels.max / density};
    Draw({box, picture.uv}, *picture.texture, color);
}

void Painter::DrawMasked(Polygon polygon, const Box& mask, const Gl::Texture& texture, Color color) {
    polygon.Clip(mask);
    Draw(polygon, texture, color);
}

void Painter::Draw(Polygon polygon, const Gl::Texture& texture, Color color) {
    for (int i = 0; i < polygon.count; ++i) polygon.corners[i].point = ToScreen(polygon.corners[i].point);
    // Four corners, and at most one more for each side of the mask and of the clip, make the
    // twelve that a Polygon has room for.
    polygon.Clip(clip_);
    batch_.Add(polygon, texture, color * tint_);
}

}  // namespace Engine
