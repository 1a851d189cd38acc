/*
 * Turns pointer events into a pressed state, a click and a brightness for the button's graphic.
 * Whether input counts is asked anew at each use, from the button's own switch and the canvas
 * groups around it.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

// A tint can only darken, so a button at rest leaves room for the hover to light it.
constexpr float restBrightness = 0.88f, hoverBrightness = 1, pressBrightness = 0.68f;

// Shared by all buttons, which is what limits the selection to one.
Ref<Button> selected;

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Add("interactable", &Button::interactable).Add("actions", &Button::actions);
    fields.Add("graphic", &Button::graphic).Add("selectedMark", &Button::selectedMark);
}

void Button::OnCreate() {
    Rect::Ensure(object()).parts.button = this;
    if (!graphic) graphic = GetComponent<Graphic>();
    ShowSelection();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = TakesInput();
    if (pressed_ && selectedMark) Select();
}

void Button::OnClick(const PointerEvent&) {
    // Asked again here, because the answer may have changed since the press.
    if (!TakesInput()) return;
    for (const Action& action : actions) action.Invoke();
    onClick.Raise();
}

void Button::Select() {
    // The exchange comes first, so the previous button already finds itself unselected and hides
    // its mark.
    if (Button* previous = std::exchange(selected, this)) previous->ShowSelection();
    ShowSelection();
}

bool Button::IsSelected() const { return selected == this; }

float Button::Brightness() const {
    // `pressed_` outlasts leaving the button: a held press shows 0.88 outside and 0.68 again on
    // return.
    if (!hovered_ || !TakesInput()) return restBrightness;
    return pressed_ ? pressBrightness : hoverBrightness;
}

bool Button::TakesInput() const { return interactable && CanvasGroup::AllowsInput(object()); }

void Button::ShowSelection() {
    if (selectedMark) selectedMark->SetActive(IsSelected());
}

}  // namespace Engine
