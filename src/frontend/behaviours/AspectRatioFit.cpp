/*
 * Sizes the main camera once, on start; without a camera or sprite nothing changes.
 */
#include "frontend/behaviours/AspectRatioFit.h"

#include "engine/render/Camera.h"
#include "ui/cameras/CameraZoom.h"

namespace Garvek {

void AspectRatioFit::OnStart() {
    if (Camera* camera = Camera::Main(); camera && rink) camera->orthographicSize = CameraZoom::SizeToFit(*rink);
}

}  // namespace Garvek
