#include "engine/widgets/Slider.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("value", &Slider::value_).Add("minValue", &Slider::minValue).Add("maxValue", &Slider::maxValue);
    fields.Add("wholeNumbers", &Slider::wholeNumbers).Add("vertical", &Slider::vertical);
    fields.Add("interactable", &Slider::interactable).Add("fill", &Slider::fill).Add("handle", &Slider::handle);
}

void Slider::OnEnable() {
    Rect::Ensure(object());
    if (fill && vertical) fill->fillFrom = Image::FillFrom::Bottom;
    Show();
}

void Slider::SetValue(float value) {
    value = std::isnan(value) ? minValue : Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onValueChanged.Raise(value);
}

void Slider::Follow(Vec2 pointer) {
    if (!interactable || !CanvasGroup::AllowsInput(object())) return;
    const Rect& track = Rect::Ensure(handle ? *handle->object().parent() : object());
    const Box box = track.box();
    SetValue(Lerp(minValue, maxValue, ((track.ToLocal(pointer) - box.min) / box.size())[vertical]));
}

void Slider::Show() {
    const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->fillAmount = share;
    if (!handle) return;
    Anchor anchor = handle->anchor();
    anchor.min[vertical] = anchor.max[vertical] = share;
    handle->SetAnchor(anchor);
}

}  // namespace Engine
