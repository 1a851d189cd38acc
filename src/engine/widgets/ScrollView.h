#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Rect;

/// Moves `content` inside `viewport`, which clips it, by drag, inertia and wheel.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Rect> content, viewport;
    bool horizontal = false, vertical = true;

    static void Describe(Fields<ScrollView>& fields);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// 0 at the left, 1 at the right.
    float horizontalPosition() const;
    void SetHorizontalPosition(float position);
    /// 1 at the top, 0 at the bottom.
    float verticalPosition() const;
    void SetVerticalPosition(float position);
};

}  // namespace Engine
