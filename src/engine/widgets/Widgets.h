#pragma once

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

namespace Widgets {

/// The topmost widget that blocks the pointer at that screen point.
SceneObject* HitTest(Vec2 point);
bool IsPointerOverWidget();

// For the frame loop.
void DispatchEvents();
void UpdateLayout();

}  // namespace Widgets

/// Lets content name the components of this folder.
void RegisterWidgetComponents();

}  // namespace Engine
