#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The scene's sky.
class Sky : public Component {
public:
    float rotation = 0;  ///< degrees about the world's up axis

    static void Describe(Fields<Sky>& fields);

    /// Null in a scene without one.
    static Sky* Current();
};

}  // namespace Engine
