#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Image;
class Rect;

/// A value from 0 to `maxValue`, shown as a bar, which the player may drag while it is interactable.
class Slider : public Component, public PointerHandler, public DragHandler {
public:
    float maxValue = 1;
    bool interactable = true;
    Ref<Image> fill;   ///< filled to the value's share
    Ref<Rect> handle;  ///< moves across its parent
    Event<float> onValueChanged;

    static void Describe(Fields<Slider>& fields);
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override { Follow(event.position); }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

    float value() const { return value_; }
    /// Clamps it, with a NaN as 0, and raises `onValueChanged` when that changes the value.
    void SetValue(float value);

private:
    void Follow(Vec2 pointer);
    void Show();

    float value_ = 0;
};

}  // namespace Engine
