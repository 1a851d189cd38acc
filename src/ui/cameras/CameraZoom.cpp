/*
 * Sizes the orthographic camera to the backdrop's width, then lets a drag pan it and a pinch or
 * the wheel zoom it. OnStart sets the limits on which zoom and adjustCamera rely. Each pan and
 * zoom ends in adjustCamera, which pulls the view back inside those limits.
 */
#include "ui/cameras/CameraZoom.h"

#include "ui/cameras/CameraControl.h"
#include "ui/cameras/Pinch.h"

namespace Garvek {
namespace {

constexpr int tabletWidth = 2732, tabletHeight = 2048;
constexpr float tabletSize = 8.34f;
constexpr float zoomRange = 2.5f;
constexpr float zoomPerPixel = 0.01f;

/// The orthographic size for each unit of the view's width.
float SizePerWidth() { return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) * 0.5f; }

Vec3 WorldUnderPointer() { return CameraControl::GetMainCam()->ScreenToWorldPoint({Input::PointerPosition(), 0}); }

}  // namespace

void CameraZoom::Describe(Fields<CameraZoom>& fields) {
    fields.Add("rink", &CameraZoom::rink)
        .Required()
        // It moves the main camera, and the level is seen, and pointed at, through that.
        .NeedsThat("to stand on the Camera tagged MainCamera",
                   [](const CameraZoom& zoom) {
                       return zoom.object().tag == "MainCamera" && zoom.object().GetComponent<Camera>();
                   })
        .Vital();
}

void CameraZoom::OnStart() {
    Camera* camera = CameraControl::GetMainCam();
    // Switched off without a camera, because OnFrame uses it without a check.
    if (!camera) return SetEnabled(false);
    camera->orthographicSize = zoomOutMax = SizeToFit(*rink);
    zoomOutMin = zoomOutMax - zoomRange;
    // The orthographic size is half the view's height. On a 2000 by 1000 screen SizePerWidth is
    // 0.25, so a backdrop 40 wide gives a size of 10, and boundX is 40 again.
    boundX = zoomOutMax / SizePerWidth();
}

void CameraZoom::OnFrame() {
    if (Input::WasPressed(PointerButton::Primary)) {
        dragBeganOnUI_ = CameraControl::IsCursorOnUI();
        if (!dragBeganOnUI_) touchStart = WorldUnderPointer();
    }
    if (const auto touches = Input::Touches(); touches.size() == 2) {
        zoom(Spread(touches[0], touches[1]) * zoomPerPixel);
        // Otherwise the finger that outlasts the pinch would drag by all that it moved during it.
        touchStart = WorldUnderPointer();
    } else if (Input::IsHeld(PointerButton::Primary) && !dragBeganOnUI_) {
        Transform& view = CameraControl::GetMainCam()->transform();
        // The view moves by the gap between the point first touched and the one now under the
        // pointer, so touchStart can stay the same for the whole drag.
        view.SetPosition((view.position() + touchStart - WorldUnderPointer()) * Vec3(1, 0, 1));
        adjustCamera();
    }
    if (Input::Wheel() != 0) zoom(Input::Wheel());
}

float CameraZoom::SizeToFit(const SpriteRenderer& backdrop) {
    const bool onTablet = Screen::Width() == tabletWidth && Screen::Height() == tabletHeight;
    return onTablet ? tabletSize : backdrop.WorldSize().x * SizePerWidth();
}

void CameraZoom::zoom(float increment) {
    float& size = CameraControl::GetMainCam()->orthographicSize;
    // A positive increment makes the size smaller and so brings the view closer.
    size = Clamp(size - increment, zoomOutMin, zoomOutMax);
    adjustCamera();
}

void CameraZoom::adjustCamera() {
    const Camera& camera = *CameraControl::GetMainCam();
    // With boundX 40 and a size of 7.5 in place of 10, the view is 30 wide and may move 5 to
    // either side and 2.5 along z. At full size both limits are 0. They are counted from the
    // world's origin, so the backdrop has to be centred there.
    const float limitX = (boundX - camera.orthographicSize / SizePerWidth()) / 2;
    const float limitZ = zoomOutMax - camera.orthographicSize;
    const Vec3 at = camera.transform().position();
    camera.transform().SetPosition({Clamp(at.x, -limitX, limitX), at.y, Clamp(at.z, -limitZ, limitZ)});
}

}  // namespace Garvek
