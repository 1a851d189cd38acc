/*
 * Converts points between the world and the screen and builds the matrix for drawing the world.
 * Both point conversions rest on PixelSize, so at any depth but zero one undoes the other, and
 * ScreenPointToRay joins two converted points.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Input.h"

namespace Engine {
namespace {

Vec2 ScreenCenter() { return Vec2(Screen::Width(), Screen::Height()) / 2.f; }

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView)
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("nearClip", &Camera::nearClip)
        .Add("farClip", &Camera::farClip)
        .Add("background", &Camera::background);
}

Camera* Camera::Main() {
    return FirstEnabled([](const Camera& camera) { return camera.object().tag == "MainCamera"; });
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(transform().rotation()) * (point - transform().position());
    // In perspective a point level with the camera has a pixel size of zero and lands on the
    // screen's centre. One behind it comes out mirrored, with a negative z.
    const float pixel = PixelSize(seen.z);
    return {ScreenCenter() + (pixel != 0 ? Vec2(seen) / pixel : Vec2(0)), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) - ScreenCenter()) * PixelSize(point.z), point.z);
    return transform().position() + transform().rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 start = ScreenToWorldPoint({point, nearClip});
    return {start, Normalized(ScreenToWorldPoint({point, farClip}) - start)};
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(fieldOfView * radiansPerDegree, aspect, nearClip, farClip);
    // Only position and rotation enter the pose, so the object's own scale does not stretch the
    // view.
    return projection * glm::inverse(Pose{transform().position(), transform().rotation()}.ToMatrix());
}

float Camera::PixelSize(float depth) const {
    // At 40 degrees and a depth of 10, half the view is 3.64 units high; on a screen of 1080
    // pixels, one pixel then spans 3.64 / 540, about 0.0067.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView / 2 * radiansPerDegree);
    return halfHeight / ScreenCenter().y;
}

}  // namespace Engine
