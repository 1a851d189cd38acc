#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, centred on its object and in its local xy plane.
class SpriteRenderer : public Listed<SpriteRenderer> {
public:
    Asset<Sprite> sprite;
    Color color;
    int order = 0;  ///< as a material's

    static void Describe(Fields<SpriteRenderer>& fields);

    /// The extent of its bounds along the world's axes.
    Vec3 WorldSize() const;
    /// Its width and height in the world, negative where the object is mirrored.
    Vec2 Extent() const;
};

}  // namespace Engine
