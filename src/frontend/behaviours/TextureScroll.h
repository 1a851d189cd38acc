#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Slides the texture of its object's model.
class TextureScroll : public Component {
public:
    float moveTextureSpeedX = 0, moveTextureSpeedY = 0;

    static void Describe(Fields<TextureScroll>& fields);
    void OnFrame() override;

private:
    float moveX = 0, moveY = 0;
};

}  // namespace Garvek
