/*
 * Gives camera rigs their shared panning, tilting and zooming. The rig's own object is the pivot
 * that pans and turns, and the camera is its first child, set back along negative local z. Input
 * changes the target currentZoom, and Zoom eases the child towards it over the following frames.
 * OnStart must have found the child before any of this runs. Derived rigs call FollowPointer with
 * their own rules or build on the smaller steps.
 */
#include "ui/cameras/PerspectiveRig.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/widgets/Widgets.h"
#include "ui/cameras/Pinch.h"

namespace Garvek {
namespace {

constexpr float skyDegreesPerSecond = 2;
constexpr float perPixel = 0.1f;
constexpr float zoomRate = 4;
constexpr float widestPinchAngle = 15;  // between the fingers, seen from the screen's origin
constexpr float nearestPosZ = -12;

/// Tracks a drag that began off the interface, and gives its movement in this frame.
std::optional<Vec2> TrackDrag(bool& dragging, Vec2& lastPosition) {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPressed(PointerButton::Primary)) {
        dragging = !PerspectiveRig::IsCursorOnUI();
        lastPosition = pointer;
        // The frame of the press gives no movement, because there is no earlier position of this
        // drag to compare with.
        return std::nullopt;
    }
    // Once false, the flag stays so until the next press, so a drag that began on the interface
    // never counts, even after it leaves it.
    dragging = dragging && Input::IsHeld(PointerButton::Primary);
    return dragging ? std::optional(pointer - std::exchange(lastPosition, pointer)) : std::nullopt;
}

}  // namespace

void PerspectiveRig::Describe(Fields<PerspectiveRig>& fields) {
    fields.Add("enableZoom", &PerspectiveRig::enableZoom)
        .Add("enableRotate", &PerspectiveRig::enableRotate)
        .Add("scrollSpeed", &PerspectiveRig::scrollSpeed)
        .Add("zoomSpeed", &PerspectiveRig::zoomSpeed)
        .Add("rotateSpeed", &PerspectiveRig::rotateSpeed)
        .Add("minPosX", &PerspectiveRig::minPosX)
        .Add("maxPosX", &PerspectiveRig::maxPosX)
        .Add("minPosZ", &PerspectiveRig::minPosZ)
        .Add("maxPosZ", &PerspectiveRig::maxPosZ)
        .Add("minZoomDistance", &PerspectiveRig::minZoomDistance)
        .Add("maxZoomDistance", &PerspectiveRig::maxZoomDistance)
        .Add("minRotateAngle", &PerspectiveRig::minRotateAngle)
        .Add("maxRotateAngle", &PerspectiveRig::maxRotateAngle)
        // The level is seen, and pointed at, through it.
        .NeedsThat("a first child that carries the Camera, tagged MainCamera",
                   [](const PerspectiveRig& rig) {
                       const SceneObject* first = rig.object().GetChild(0);
                       return first && first->tag == "MainCamera" && first->GetComponent<Camera>();
                   })
        .Vital();
}

void PerspectiveRig::OnStart() {
    camT = object().GetChild(0);
    if (!camT) {
        Log::Error("The camera rig " + object().name + " needs a first child that carries the camera");
        // Switched off, since the zoom code uses camT without a check.
        return SetEnabled(false);
    }
    // The scene's distance is both the first target and the measure against which LimitPosition
    // scales its bounds.
    currentZoom = startZoom = camT->transform().localPosition().z;
    prevRotX = camT->transform().eulerAngles().x;
}

bool PerspectiveRig::IsCursorOnUI(int) { return Widgets::IsPointerOverWidget(); }

void PerspectiveRig::SpinSky() {
    // Set from the clock and not added to, so a second call in the same frame changes nothing.
    if (Sky* sky = Sky::Current()) sky->rotation = skyDegreesPerSecond * Time::Now();
}

float PerspectiveRig::PinchChange() {
    const auto touches = Input::Touches();
    if (touches.size() != 2) return 0;
    // Fingers that were at (400, 300) and (600, 500) are about 3 degrees apart and count as a
    // pinch; at (100, 800) and (900, 100) they are over 70 apart and give 0.
    const float angle = Angle(Vec3(PreviousPosition(touches[0]), 0), Vec3(PreviousPosition(touches[1]), 0));
    return angle < widestPinchAngle ? Spread(touches[0], touches[1]) : 0;
}

void PerspectiveRig::FollowPointer(PointerRules rules) {
    if (Input::Touches().size() <= 1) {
        // Tilting comes first because its result decides whether the same drag may also pan in
        // depth. Each has its own flag and last position, since TrackDrag uses up the movement
        // that it reports.
        const bool steeper = rules.tilt && TiltWithPointer();
        const auto drag = rules.pan ? TrackDrag(dragScrolling, lastMouseScrollPos) : std::nullopt;
        if (drag && Pan({drag->x, steeper ? 0 : drag->y}) && rules.limitPan) LimitPosition();
    } else {
        // Otherwise the finger that outlasts a pinch would drag by all that it moved during it.
        lastMousePos = lastMouseScrollPos = Input::PointerPosition();
    }
    if (enableZoom) ZoomWithPointer();
}

bool PerspectiveRig::TiltWithPointer() {
    const auto drag = TrackDrag(dragRotating, lastMousePos);
    if (!drag || *drag == Vec2(0)) return false;
    const float pitch = PitchAfter(drag->y);
    transform().SetRotation(Euler(pitch, 0, 0));
    // At the upper limit the clamped pitch no longer grows, so this turns false and the drag pans
    // in depth again.
    return pitch > std::exchange(prevRotX, pitch);
}

float PerspectiveRig::PitchAfter(float upwardDrag) const {
    // A downward drag is negative and so raises the pitch: at 60 degrees with a rotateSpeed of
    // 0.2, a drag of -10 gives 62.
    return Clamp(transform().eulerAngles().x - rotateSpeed * upwardDrag, minRotateAngle, maxRotateAngle);
}

bool PerspectiveRig::Pan(Vec2 drag) {
    if (drag == Vec2(0)) return false;
    // The minus sign moves the rig against the drag, so the ground seems to follow the pointer.
    const Vec2 step = -perPixel * drag * scrollSpeed * Time::RealDelta();
    transform().Translate(Euler(0, transform().eulerAngles().y, 0) * Vec3(step.x, 0, step.y));
    return true;
}

void PerspectiveRig::ZoomWithPointer() {
    const float change = Input::Touches().size() == 2 ? PinchChange() * perPixel : Input::Wheel();
    if (change != 0) {
        AddZoom(change * zoomSpeed);
        // The bounds depend on currentZoom, so a position that was allowed before the zoom may now
        // lie outside them.
        LimitPosition();
    }
    // A notch of the wheel lasts one frame, so the camera has to go on easing after it.
    if (camT->transform().localPosition().z != currentZoom || change != 0) Zoom();
}

void PerspectiveRig::AddZoom(float amount) {
    // The distances are positive but the camera's local z is negative: limits of 5 and 14 keep it
    // from -14 to -5, and a positive amount brings it closer.
    currentZoom = Clamp(currentZoom + amount, -maxZoomDistance, -minZoomDistance);
}

void PerspectiveRig::Zoom() {
    // Adding nothing still clamps, which brings a start distance from the scene into range.
    AddZoom(0);
    EaseCameraTo(currentZoom, zoomRate);
}

void PerspectiveRig::EaseCameraTo(float localZ, float rate) {
    Vec3 position = camT->transform().localPosition();
    // Covers a share of what is left: at rate 4 and 0.02 seconds a frame, 8 percent each time, so
    // it slows down as it arrives.
    position.z = Lerp(position.z, localZ, Time::Delta() * rate);
    camT->transform().SetLocalPosition(position);
}

void PerspectiveRig::LimitPosition() {
    // Closer in, the rig may roam further. From a start of -10, a zoom to -5 gives k = 2, so x
    // limits of -3 and 3 become -6 and 6, and a minPosZ of -7 becomes -14, which nearestPosZ holds
    // at -12.
    const float k = currentZoom != 0 ? startZoom / currentZoom : 1;
    ClampPosition({k * minPosX, std::max(k * minPosZ, nearestPosZ)}, {k * maxPosX, k * maxPosZ});
}

void PerspectiveRig::ClampPosition(Vec2 low, Vec2 high) {
    const Vec3 position = transform().position();
    // The y of both limits stands for z; the rig's height is left alone.
    transform().SetPosition({Clamp(position.x, low.x, high.x), position.y, Clamp(position.z, low.y, high.y)});
}

}  // namespace Garvek
