#include "engine/render/frame/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

// A box around the disc of ground and what stands on it. It ignores the camera, so that shadows never shimmer and
// those of still things can be kept.
Mat4 SunProjection(const Lighting& lighting) {
    const Vec3 shine = lighting.transform().forward();
    const float radius = std::max(lighting.shadowRadius, 0.1f), headroom = std::min(radius, 5.f);
    const float rise = std::abs(shine.y), halfHeight = radius * rise + headroom * Length(Vec2(shine.x, shine.z));
    const float halfDepth = radius + 3 * headroom;
    return glm::orthoLH_NO(-radius, radius, -halfHeight, halfHeight, -halfDepth, halfDepth) *
           glm::inverse(Pose{lighting.transform().position(), LookRotation(shine)}.ToMatrix());
}

}  // namespace

View::View(const Camera& camera, float aspect)
    : eye(camera.transform().position()),
      right(camera.transform().rotation() * rightAxis),
      up(camera.transform().rotation() * upAxis),
      forward(camera.transform().forward()),
      orthographic(camera.orthographic),
      viewProjection(camera.ViewProjection(aspect)),
      frustum(viewProjection) {
    const Lighting* lighting = Lighting::FirstEnabled();
    if (!lighting) return;
    light = *lighting;
    toSun = -lighting->transform().forward();
    sunProjection = SunProjection(*lighting);
    sunFrustum = Frustum(sunProjection);
}

}  // namespace Engine
