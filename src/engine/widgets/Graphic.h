#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Something drawn in its object's rectangle while enabled.
class Graphic : public Component {
public:
    Color color;
    bool blocksPointer = true;

    static void Describe(Fields<Graphic>& fields);

    /// Fades a factor on the colour's alpha, on the real clock.
    void FadeAlpha(float to, float seconds);
};

}  // namespace Engine
