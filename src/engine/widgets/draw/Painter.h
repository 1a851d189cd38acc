#pragma once

#include "engine/scene/Transform.h"
#include "engine/widgets/draw/Batch.h"
#include "engine/widgets/draw/PictureCache.h"

namespace Engine {

class TextBlock;
struct Glyph;

/// What a graphic draws with. Lengths are in the space of the graphic's object, and a `mask` is the part that is shown.
class Painter {
public:
    void Begin(int screenWidth);
    void End() { batch_.Flush(); }

    /// Sets the place, the factor on all colours, and the clip in screen pixels for what follows.
    void Aim(const Pose& pose, Color tint, const Box& clip);
    /// Narrows the clip to that box, until the next aim.
    void ClipTo(const Box& box);

    void Fill(const Box& box, const Box& mask, Color color);
    void DrawSprite(const Asset<Sprite>& sprite, const Box& box, const Box& mask, Color color);
    /// In nine slices.
    void DrawFrame(const Asset<Sprite>& sprite, float borderScale, const Box& box, const Box& mask, Color color);

    void DrawText(const TextBlock& block, Vec2 topLeft, Color color);
    /// In one colour whatever the markup says, and grown all round by `edge`.
    void DrawSilhouette(const TextBlock& block, Vec2 topLeft, float edge, Color color);

private:
    using Picture = PictureCache::Picture;

    Vec2 ToScreen(Vec2 point) const { return origin_ + axes_ * point; }
    Vec2 Snap(Vec2 point) const;
    Box Snap(const Box& box) const { return {Snap(box.min), Snap(box.max)}; }
    /// The mask for a `box` that is drawn as `snapped`.
    Box Follow(const Box& mask, const Box& box, const Box& snapped) const;

    void DrawGlyph(const Glyph& glyph, Vec2 topLeft, float size, float edge, Color color);
    void DrawMasked(Polygon polygon, const Box& mask, const Gl::Texture& texture, Color color);
    void Draw(Polygon polygon, const Gl::Texture& texture, Color color);

    Batch batch_;
    PictureCache pictures_{batch_};
    Vec2 origin_{0};
    glm::mat2 axes_{1};
    float density_ = 1;   ///< the pixels per unit at which pictures are made
    bool exact_ = false;  ///< upright and at the canvas's scale, so that pictures map to the screen pixel for pixel
    Color tint_;
    Box clip_;
};

}  // namespace Engine
