#include "engine/widgets/Slider.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("value", &Slider::value_).Add("maxValue", &Slider::maxValue);
    fields.Add("interactable", &Slider::interactable).Add("fill", &Slider::fill).Add("handle", &Slider::handle);
}

void Slider::OnEnable() {
    Rect::Ensure(object());
    Show();
}

void Slider::SetValue(float value) {
    value = std::isnan(value) ? 0 : Clamp(value, 0.f, maxValue);
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onValueChanged.Raise(value);
}

void Slider::Follow(Vec2 pointer) {
    if (!interactable || !CanvasGroup::AllowsInput(object())) return;
    const Rect& track = Rect::Ensure(handle ? *handle->object().parent() : object());
    const Box box = track.box();
    SetValue(maxValue * Clamp01((track.ToLocal(pointer).x - box.min.x) / box.size().x));
}

void Slider::Show() {
    const float share = maxValue > 0 ? Clamp01(value_ / maxValue) : 0;
    if (fill) fill->fillAmount = share;
    if (!handle) return;
    Anchor anchor = handle->anchor();
    anchor.min.x = anchor.max.x = share;
    handle->SetAnchor(anchor);
}

}  // namespace Engine
