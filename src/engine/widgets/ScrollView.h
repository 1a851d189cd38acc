#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Rect;

/// Moves `content` inside `viewport`, its parent, which clips it, by drag, inertia and wheel.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Rect> content, viewport;
    Ref<Rect> thumb;  ///< a scroll bar's: it spans the share of its parent that is in view, and hides when all is
    bool horizontal = false, vertical = true;

    static void Describe(Fields<ScrollView>& fields);
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// 0 at the left, 1 at the right.
    float horizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    /// 1 at the top, 0 at the bottom.
    float verticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    /// Ends any movement that inertia or the wheel still has in store.
    void Stop() { velocity_ = glide_ = Vec2(0); }

private:
    /// The local positions that the content may take. Content that fits has one, given by its pivot.
    Box Range() const;
    Rect& Window() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    void MoveBy(Vec2 offset);
    void ShowThumb();

    Vec2 velocity_{0};  ///< units a second
    Vec2 glide_{0};     ///< what is left to move for the wheel
    Vec2 dragged_{0};   ///< in this frame
    bool dragging_ = false;
};

}  // namespace Engine
