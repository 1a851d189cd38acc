#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/frame/Bounds.h"

namespace Engine {

class Camera;

/// From where a picture is seen, and in what light.
struct View {
    View() = default;
    View(const Camera& camera, float aspect);

    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
    /// From the eye to the point; not of unit length.
    Vec3 SightTo(Vec3 point) const { return orthographic ? forward : point - eye; }

    Vec3 eye{0}, right{0}, up{0}, forward{0};
    bool orthographic = false;
    Mat4 viewProjection{1};
    Frustum frustum;

    Light light{.shadowStrength = 0};  ///< a scene without `Lighting` has no shadows
    Vec3 toSun{-0.36f, 0.8f, -0.48f};
    Mat4 sunProjection{1};
    Frustum sunFrustum;
};

}  // namespace Engine
