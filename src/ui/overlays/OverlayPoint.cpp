/*
 * Projects world positions through the main camera and scales them for the overlay; without a
 * camera, ScreenPoint gives the origin.
 */
#include "ui/overlays/OverlayPoint.h"

#include "level/utilities/UI.h"
#include "ui/cameras/CameraControl.h"

namespace Garvek {

Vec3 ScreenPoint(Vec3 world) {
    const Camera* camera = CameraControl::GetMainCam();
    return camera ? Vec3(Vec2(camera->WorldToScreenPoint(world)), 0) : origin;
}

// The pixel offset is scaled too: at a factor of 0.5, 20 pixels become 10.
Vec3 OverlayPoint(Vec3 world, Vec2 pixels) { return (ScreenPoint(world) + Vec3(pixels, 0)) * UI::GetScaleFactor(); }

}  // namespace Garvek
