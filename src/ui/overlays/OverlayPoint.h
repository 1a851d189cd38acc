#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// The main camera's screen point of a place in the world, in pixels and with z = 0.
Vec3 ScreenPoint(Vec3 world);

/// The same point, moved by `pixels`, as a local position on the overlay canvas.
Vec3 OverlayPoint(Vec3 world, Vec2 pixels = {0, 0});

}  // namespace Garvek
