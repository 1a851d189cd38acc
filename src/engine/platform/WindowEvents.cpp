#include "engine/platform/WindowEvents.h"

#include <optional>

#include <SDL.h>

#include "engine/platform/GlWindow.h"
#include "engine/platform/InputQueue.h"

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

bool Repeats(Key key) { return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right; }

/// Ctrl with a letter of the layout, or, on one without Latin letters such as Cyrillic, with the key that has that
/// letter on a US keyboard. Ctrl with Alt is AltGr on some systems, which types a character.
bool IsShortcut(const SDL_Keysym& key, SDL_Keycode letter, SDL_Scancode place) {
    if (!(key.mod & KMOD_CTRL) || (key.mod & KMOD_ALT)) return false;
    return key.sym == letter || (key.sym >= 0x80 && key.scancode == place);
}

std::optional<Key> ShortcutOf(const SDL_Keysym& key) {
    if (IsShortcut(key, SDLK_a, SDL_SCANCODE_A)) return Key::SelectAll;
    const bool shiftInsert = key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) && !(key.mod & (KMOD_CTRL | KMOD_ALT));
    if (IsShortcut(key, SDLK_v, SDL_SCANCODE_V) || shiftInsert) return Key::Paste;
    return std::nullopt;
}

/// On a layout without Latin letters the key of a shortcut also types its own letter, which comes straight after.
void DropTextOfShortcut() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT)
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
}

void PostKey(const SDL_KeyboardEvent& event, InputQueue& input) {
    if (const std::optional<Key> shortcut = ShortcutOf(event.keysym)) {
        if (!event.repeat) input.Post(*shortcut);
        return DropTextOfShortcut();
    }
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
