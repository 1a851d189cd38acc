/*
 * Reads the frame that the current platform's queue has put together, so the answers about
 * pointer, keys, wheel and text hold still until the queue begins its next frame. A platform must
 * exist before any of these functions is called. Typing focus and screen size bypass the queue and
 * go to the platform itself.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Platform.h"

namespace Engine {
namespace {

constexpr float wheelPerNotch = 0.1f;

const InputQueue::Frame& ThisFrame() { return Platform::Current().input.frame(); }
InputQueue::ButtonState StateOf(PointerButton button) { return ThisFrame().buttons[static_cast<int>(button)]; }

}  // namespace

Vec2 Input::PointerPosition() { return ThisFrame().pointer; }
bool Input::IsHeld(PointerButton button) { return StateOf(button).held; }
bool Input::WasPressed(PointerButton button) { return StateOf(button).changed && IsHeld(button); }
bool Input::WasReleased(PointerButton button) { return StateOf(button).changed && !IsHeld(button); }
bool Input::PointerIsTouch() { return ThisFrame().pointerIsTouch; }
float Input::Wheel() { return ThisFrame().wheelNotches * wheelPerNotch; }
std::span<const Touch> Input::Touches() { return ThisFrame().touches; }
// Without a key the optional is empty and equals no key, so the answer is false.
bool Input::WasPressed(Key key) { return ThisFrame().key == key; }
const std::string& Input::TypedText() { return ThisFrame().text; }
void Input::SetTyping(bool typing) { Platform::Current().SetTyping(typing); }

int Screen::Width() { return std::max(1, Platform::Current().ScreenSize().x); }
int Screen::Height() { return std::max(1, Platform::Current().ScreenSize().y); }

}  // namespace Engine
