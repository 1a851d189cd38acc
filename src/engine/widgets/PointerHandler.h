#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct PointerEvent {
    int pointerId = -1;  ///< -1 for the mouse, 0 for the first finger
    Vec2 position{0};    ///< in screen pixels
    Vec2 delta{0};
    float wheel = 0;
};

// Interfaces for a component on a widget. They hear of the primary button only, and only while enabled. An exit, a
// release and the end of a drag also reach an object that has been hidden meanwhile.

/// Hears of the pointer over its object or anything below it. A press goes to the nearest object that has a handler,
/// and the release follows it there.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// A press and a release on the object, with no drag between.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A drag goes to the nearest object that has a handler, from where the press was.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Engine
