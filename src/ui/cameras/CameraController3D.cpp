/*
 * Restores the rig's saved angles when the level starts and then lets the pointer pan and zoom it
 * each frame. The two keys read here are those that CameraKnob writes at the end of a drag, so
 * they must stay the same in both files.
 */
#include "ui/cameras/CameraController3D.h"

#include "engine/platform/Store.h"

namespace Garvek {
namespace {

float SavedAngle(const char* key, float fallback) {
    const float angle = Saved().GetFloat(key, fallback);
    return std::isfinite(angle) ? angle : fallback;
}

}  // namespace

CameraController3D::CameraController3D() {
    zoomSpeed = 2;
    rotateSpeed = 0.2f;
    minPosX = -3, maxPosX = 3;
    minPosZ = -7, maxPosZ = -1;
    minZoomDistance = 5, maxZoomDistance = 14;
    minRotateAngle = 40, maxRotateAngle = 85;
}

void CameraController3D::Describe(Fields<CameraController3D>& fields) {
    fields.Inherit<PerspectiveRig>()
        .Add("enableScroll", &CameraController3D::enableScroll)
        .Add("disabledManually", &CameraController3D::disabledManually);
}

void CameraController3D::OnStart() {
    PerspectiveRig::OnStart();
    const Vec3 placed = transform().eulerAngles();
    const float pitch = SavedAngle("cameraRotationX", placed.x);
    // With limits of 40 and 85, a saved pitch from 39 to 86 is taken, so rounding at a limit does
    // no harm; 120 gives way to the scene's own pitch.
    const bool plausible = pitch >= minRotateAngle - 1 && pitch <= maxRotateAngle + 1;
    transform().SetRotation(Euler(plausible ? pitch : placed.x, SavedAngle("cameraRotationY", placed.y), 0));
}

void CameraController3D::OnFrame() {
    SpinSky();
    FollowPointer({.tilt = enableRotate && !disabledManually, .pan = enableScroll, .limitPan = true});
}

}  // namespace Garvek
