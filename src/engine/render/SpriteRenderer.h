#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows a sprite in the world, centred on its object and in its local xy plane.
class SpriteRenderer : public Component {
public:
    Asset<Sprite> sprite;
    Color color;
    bool faceCamera = false;

    static void Describe(Fields<SpriteRenderer>& fields);

    /// The extent of its bounds along the world's axes.
    Vec3 WorldSize() const;
};

}  // namespace Engine
