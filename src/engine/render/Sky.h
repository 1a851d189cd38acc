#pragma once

#include "engine/render/Listed.h"

namespace Engine {

/// The scene's sky.
class Sky : public Listed<Sky> {
public:
    float rotation = 0;  ///< degrees about the world's up axis
    Color zenith{0.22f, 0.45f, 0.80f}, horizon{0.76f, 0.86f, 0.95f}, ground{0.60f, 0.68f, 0.76f};
    Color cloudColor;
    float clouds = 0.4f;  ///< the share of the sky that they cover

    static void Describe(Fields<Sky>& fields);

    /// Null in a scene without one.
    static Sky* Current() { return FirstEnabled(); }
};

}  // namespace Engine
