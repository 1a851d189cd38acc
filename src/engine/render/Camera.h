#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Listed.h"

namespace Engine {

/// Looks along its object's z axis. Screen points are pixels from the bottom left, with z the depth in world units.
class Camera : public Listed<Camera> {
public:
    float fieldOfView = 40;  ///< vertical, in degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height of the view
    float nearClip = 0.3f, farClip = 200;
    Color background = Color::black;
    /// While set, it covers the view in place of the world. Another pointer means another picture.
    std::shared_ptr<const Bitmap> nearPlanePicture;

    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera on an object tagged "MainCamera"; the world is drawn through it.
    static Camera* Main();

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// From the world to GL's clip space, for a view `aspect` times as wide as high.
    Mat4 ViewProjection(float aspect) const;

private:
    /// The world units that one pixel spans at that depth.
    float PixelSize(float depth) const;
};

}  // namespace Engine
