#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes its object a widget: a rectangle in its parent's, in canvas units with y up. The object's local position is
/// the pivot's offset from the parent's pivot, and its world position is in screen pixels; code may set either. Every
/// query brings the layout up to date first.
class Rect : public Component {
public:
    static void Describe(Fields<Rect>& fields);

    /// From the anchor to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 pivot() const;
    void SetPivot(Vec2 pivot);

    Vec2 size() const;
    void SetSize(Vec2 size);
    /// The size beyond what the anchors span.
    Vec2 sizeDelta() const;

    /// In screen pixels: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    Vec3 WorldCorner(int corner) const;
};

}  // namespace Engine
