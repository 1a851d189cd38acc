/*
 * Turns a drag along a curved track into one angle of the camera rig. The two constructors supply
 * the keys, axes and curves, and the shared code does the rest. Start, drag and reset all go
 * through SetAnchoredPosition, which places the knob and turns the rig together, so the two stay
 * in step.
 */
#include "ui/cameras/CameraKnob.h"

#include "engine/platform/Store.h"
#include "engine/widgets/Canvas.h"
#include "ui/cameras/CameraController3D.h"

namespace Garvek {
namespace {

constexpr float rollAtTrackEdge = 25;

}  // namespace

CameraControllerHorizontal3D::CameraControllerHorizontal3D()
    : CameraKnob({
          .positionKey = "cameraHorizontalPositionX",
          .angleKey = "cameraRotationY",
          .dragAxis = 0,
          .angleAxis = 1,
          .endMargin = 70,
          .restRoll = 90,
          .trackY = [](float x) { return 0.0003959095f * x * x - 0.0003969993f * x - 51.912197f; },
          .angle = [](float share) { return -25 * share; },
      }) {}

CameraControllerVertical3D::CameraControllerVertical3D()
    : CameraKnob({
          .positionKey = "cameraVerticalPositionX",
          .angleKey = "cameraRotationX",
          .dragAxis = 1,
          .angleAxis = 0,
          .endMargin = 65,
          .restRoll = 180,
          .trackY = [](float x) { return 0.0008766755f * x * x + 3.4756773f; },
          .angle = [](float share) { return 60 + share * (share >= 0 ? 25.f : 20.f); },
      }) {}

void CameraKnob::OnCreate() {
    rectTransform = GetComponent<Rect>();
    parentRectTransform = object().parent()->GetComponent<Rect>();
    if (const auto* rig = Scene::FindComponent<CameraController3D>()) cameraControlPivot = &rig->object();
}

void CameraKnob::OnStart() {
    const float saved = Saved().GetFloat(kind_.positionKey);
    // This also turns the rig to the angle that belongs to the knob's place. A value that is not
    // finite puts the knob in the middle.
    SetAnchoredPosition({std::isfinite(saved) ? saved : 0, 0});
}

void CameraKnob::OnDrag(const PointerEvent& event) {
    // The pointer moves in pixels and the knob in canvas units: 30 pixels at a scale factor of 2
    // move it by 15.
    SetAnchoredPosition(rectTransform->anchoredPosition() +
                        Vec2(event.delta[kind_.dragAxis] / Canvas::ScaleFactor(), 0));
}

void CameraKnob::OnEndDrag(const PointerEvent&) {
    if (!cameraControlPivot) return;
    Saved().SetFloat(kind_.angleKey, cameraControlPivot->transform().eulerAngles()[kind_.angleAxis]);
    Saved().SetFloat(kind_.positionKey, rectTransform->anchoredPosition().x);
}

void CameraKnob::SetAnchoredPosition(Vec2 position) {
    const float halfTrack = parentRectTransform->size().x / 2, reach = halfTrack - kind_.endMargin;
    // A track no longer than its two margins leaves no room to move, and x / reach below would
    // divide by zero.
    if (reach <= 0) return;
    const float x = Clamp(position.x, -reach, reach);
    rectTransform->SetAnchoredPosition({x, kind_.trackY(x)});
    // With a half track of 200 and a margin of 70, x reaches 130, so the roll departs from rest by
    // at most 25 * 130 / 200 = 16.25 degrees.
    transform().SetLocalRotation(Euler(0, 0, kind_.restRoll + rollAtTrackEdge * x / halfTrack));

    if (!cameraControlPivot) return;
    // The other knob's angle is read back and kept, as each knob may change only its own.
    Vec3 angles = cameraControlPivot->transform().eulerAngles();
    angles[kind_.angleAxis] = kind_.angle(x / reach);
    cameraControlPivot->transform().SetRotation(Euler(angles.x, angles.y, 0));
}

}  // namespace Garvek
