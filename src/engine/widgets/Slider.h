#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A value shown as a bar, which the player may drag while it is interactable.
class Slider : public Component {
public:
    float minValue = 0, maxValue = 1;
    bool interactable = true;
    Event<float> onValueChanged;

    static void Describe(Fields<Slider>& fields);

    float value() const { return value_; }
    /// Clamps it, with a NaN as the minimum, and raises `onValueChanged` when that changes the value.
    void SetValue(float value);

private:
    float value_ = 0;
};

}  // namespace Engine
