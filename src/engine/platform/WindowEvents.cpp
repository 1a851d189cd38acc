#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/platform/GlWindow.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/Owned.h"

namespace Engine {
namespace {

using Phase = InputQueue::Finger::Phase;

constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_SPACE, Key::Space},    {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},  {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
                                                {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
                                                {SDLK_HOME, Key::Home},      {SDLK_END, Key::End}};

/// `share` runs from 0 to 1, from the top left.
Vec2 ToScreenPoint(Vec2 share, const GlWindow& window) { return Vec2(share.x, 1 - share.y) * Vec2(window.PixelSize()); }

/// The mouse moves in the desktop's units, which on a high-density display are larger than pixels.
InputQueue::MouseMove MoveTo(int x, int y, const GlWindow& window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window.handle(), &size.x, &size.y);
    return {ToScreenPoint((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)), window)};
}

void PostButton(const SDL_MouseButtonEvent& event, const GlWindow& window, InputQueue& input) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const PointerButton button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
    input.Post(MoveTo(event.x, event.y, window));
    input.Post(InputQueue::MouseButton{button, event.state == SDL_PRESSED});
}

void PostFinger(const SDL_TouchFingerEvent& event, Phase phase, const GlWindow& window, InputQueue& input) {
    // A touchpad reports its fingers too, but it already moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    input.Post(InputQueue::Finger{phase, event.fingerId, ToScreenPoint({event.x, event.y}, window)});
}

std::string ClipboardAsOneLine() {
    std::string text = Owned<char, SDL_free>(SDL_GetClipboardText()).get();
    std::erase_if(text, [](unsigned char letter) { return letter < ' '; });
    return text;
}

bool Repeats(Key key) { return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right; }

void PostKey(const SDL_KeyboardEvent& event, InputQueue& input) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        input.Post(InputQueue::Typed{ClipboardAsOneLine()});
    // Repeats that come faster than frames would go on deleting after the key is let go.
    for (const auto& [code, key] : keys)
        if (code == event.keysym.sym && (!event.repeat || (Repeats(key) && !input.HasBacklog()))) input.Post(key);
}

}  // namespace

void PostAsInput(const SDL_Event& event, const GlWindow& window, InputQueue& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.Post(MoveTo(event.motion.x, event.motion.y, window));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostButton(event.button, window, input);
        case SDL_MOUSEWHEEL: return input.Post(InputQueue::WheelTurn{event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, Phase::Down, window, input);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, Phase::Move, window, input);
        case SDL_FINGERUP: return PostFinger(event.tfinger, Phase::Up, window, input);
        case SDL_KEYDOWN: return PostKey(event.key, input);
        case SDL_TEXTINPUT: return input.Post(InputQueue::Typed{event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Post(InputQueue::FocusLoss{});
            return;
        default: return;
    }
}

}  // namespace Engine
