#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The root of widgets. It covers the screen, is 1366 units wide, and has its local origin at the bottom left.
class Canvas : public Component {
public:
    static constexpr float width = 1366;

    int order = 0;  ///< a higher one is drawn later and hit first

    static void Describe(Fields<Canvas>& fields);

    /// Screen pixels per canvas unit.
    static float ScaleFactor();
};

}  // namespace Engine
