#pragma once

#include "engine/render/SpriteRenderer.h"
#include "level/Prelude.h"

namespace Garvek {

/// Fits the orthographic main camera to a backdrop that it looks down on, then pans and zooms within it.
class CameraZoom : public Component {
public:
    Ref<SpriteRenderer> rink;  ///< the backdrop

    Vec3 touchStart{0};
    float zoomOutMin = 1, zoomOutMax = 8;
    float boundX = 0;  ///< the width of the widest view

    static void Describe(Fields<CameraZoom>& fields);
    void OnStart() override;
    void OnFrame() override;

    /// The orthographic size at which `backdrop` spans the screen's width.
    static float SizeToFit(const SpriteRenderer& backdrop);

    void zoom(float increment);
    /// Keeps the view inside the backdrop.
    void adjustCamera();

private:
    bool dragBeganOnUI_ = false;
};

}  // namespace Garvek
