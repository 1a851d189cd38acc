#include "frontend/behaviours/AspectRatioFit.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace Garvek {

void AspectRatioFit::OnStart() {
    Camera* camera = Camera::Main();
    if (!camera || !rink) return;
    const Vec2 screen(Screen::Width(), Screen::Height());
    const bool largeTablet = screen == Vec2(2732, 2048);
    camera->orthographicSize = largeTablet ? 8.34f : rink->WorldSize().x * screen.y / screen.x * 0.5f;
}

}  // namespace Garvek
