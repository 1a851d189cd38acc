#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

/// A sprite, nine-sliced when it has a border, or without one a plain fill.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    float fillAmount = 1;

    static void Describe(Fields<Image>& fields);
};

}  // namespace Engine
