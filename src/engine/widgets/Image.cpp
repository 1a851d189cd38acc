/*
 * Measures a sprite and draws it, or a plain fill, inside a given box. Drawing first works out the
 * full picture and then a mask for the part of it that shows.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/draw/Painter.h"

namespace Engine {

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>().Add("sprite", &Image::sprite).Add("mode", &Image::mode);
    fields.Add("borderScale", &Image::borderScale).Add("fillAmount", &Image::fillAmount);
}

float Image::ContentWidth() const { return sprite ? sprite->size.x : 0; }

float Image::ContentHeight(float width) const { return sprite ? width * sprite->size.y / sprite->size.x : 0; }

void Image::Draw(Painter& painter, const Box& box) const {
    // Written as a negation so that a fill amount that is not a number draws nothing either.
    if (!(fillAmount > 0) || box.IsEmpty()) return;
    const Box picture = PictureBox(box);
    Box mask = picture.Intersect(box);
    mask.max.x -= mask.size().x * (1 - Clamp01(fillAmount));

    if (!sprite)
        painter.Fill(picture, mask, color);
    else if (mode == Mode::Stretch && sprite->border != Vec4(0))
        painter.DrawFrame(sprite, borderScale, picture, mask, color);
    else
        painter.DrawSprite(sprite, picture, mask, color);
}

Box Image::PictureBox(const Box& box) const {
    if (!sprite || mode == Mode::Stretch) return box;
    const Vec2 ratio = box.size() / sprite->size;
    // A 100 by 50 sprite in a 200 by 200 box has the ratios 2 and 4: `Contain` draws it 200 by
    // 100, `Cover` 400 by 200.
    const float scale = mode == Mode::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return box.Align(sprite->size * scale, Vec2(0.5f));
}

}  // namespace Engine
