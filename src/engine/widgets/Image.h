#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

/// A sprite, nine-sliced when it has a border, or without one a plain fill.
class Image : public Graphic {
public:
    /// `Contain` and `Cover` keep the sprite's shape: the one leaves gaps, the other cuts off what sticks out.
    enum class Mode { Stretch, Contain, Cover };
    friend constexpr auto EnumNames(Mode) { return "stretch contain cover"; }

    Asset<Sprite> sprite;
    Mode mode = Mode::Stretch;
    float borderScale = 1;
    float fillAmount = 1;  ///< the share that is shown, from the left

    static void Describe(Fields<Image>& fields);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Draw(Painter& painter, const Box& box) const override;

private:
    Box PictureBox(const Box& box) const;
};

}  // namespace Engine
