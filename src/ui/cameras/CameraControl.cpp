/*
 * Moves a level's camera rig by touch or by pointer, whichever useTouchInput selects, and looks up
 * the main camera for other code. The touch path does its own panning, zooming and turning, while
 * the pointer path hands this rig's switches to FollowPointer in the base. Zoom replaces the
 * base's version to keep the camera in front of obstacles.
 */
#include "ui/cameras/CameraControl.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"

namespace Garvek {
namespace {

constexpr float zoomPerPinchedPixel = 0.1f;
constexpr float shareOfClearDistance = 0.85f;
constexpr float dodgeRate = 50;

}  // namespace

void CameraControl::Describe(Fields<CameraControl>& fields) {
    fields.Inherit<PerspectiveRig>()
        .Add("useTouchInput", &CameraControl::useTouchInput)
        .Add("scrollCursorDrag", &CameraControl::scrollCursorDrag)
        .Add("scroll", &CameraControl::scroll)
        .Add("enablePositionLimit", &CameraControl::enablePositionLimit)
        .Add("avoidClipping", &CameraControl::avoidClipping);
}

Camera* CameraControl::InitMainCamera() {
    // The search, and the warning with it, is repeated on each call until a camera is found.
    if (!mainCam) mainCam = Camera::Main();
    if (!mainCam) Log::Warning("Main camera not found");
    return mainCam;
}

void CameraControl::OnCreate() { instance = this; }

void CameraControl::OnFrame() {
    SpinSky();
    if (useTouchInput)
        FollowTouches();
    else
        FollowPointer({.tilt = enableRotate, .pan = scroll, .limitPan = enablePositionLimit});
}

void CameraControl::FollowTouches() {
    if (scrollCursorDrag && scrollSpeed != 0) PanWithFinger();
    if (enableZoom) {
        AddZoom(-PinchChange() * zoomSpeed * zoomPerPinchedPixel);
        Zoom();
    }
    if (enableRotate && Input::Touches().size() == 1) TurnWithFinger(Input::Touches()[0].delta);
}

void CameraControl::PanWithFinger() {
    const Vec2 pointer = Input::PointerPosition();
    // The last position is updated even when nothing is dragged, so a drag that starts late, or
    // follows a pinch, does not begin with a leap.
    const Vec2 drag = pointer - std::exchange(lastMousePos, pointer);
    if (!Input::IsHeld(PointerButton::Primary) || Input::Touches().size() >= 2)
        dragScrolling = false;
    else if (!dragScrolling)
        dragScrolling = !IsCursorOnUI();
    else if (Pan(drag) && enablePositionLimit)
        ClampPosition({minPosX, minPosZ}, {maxPosX, maxPosZ});
}

void CameraControl::TurnWithFinger(Vec2 delta) {
    const Vec2 direction = Normalized(delta);
    transform().SetRotation(Euler(PitchAfter(direction.y), transform().eulerAngles().y + rotateSpeed * direction.x, 0));
}

void CameraControl::Zoom() {
    if (avoidClipping) {
        const Vec3 pivot = transform().position();
        // This aims at the place that currentZoom asks for, not at where the camera is while it
        // eases there.
        const Vec3 toCamera = transform().world().TransformPoint({0, 0, currentZoom}) - pivot;
        const auto hit = Physics::Raycast({pivot, Normalized(toCamera)}, Length(toCamera));
        hasObstacle = hit.has_value();
        // An obstacle 10 away puts the camera at local z -8.5. currentZoom stays as it was, so the
        // wanted distance is not lost.
        if (hit) return EaseCameraTo(-shareOfClearDistance * hit->distance, dodgeRate);
    }
    PerspectiveRig::Zoom();
}

}  // namespace Garvek
