#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

enum class PointerButton { Primary, Secondary };
/// `SelectAll` and `Paste` are what the desktop's shortcuts for them ask: Ctrl+A, and Ctrl+V or Shift+Insert.
enum class Key { Space, Backspace, Delete, Enter, Escape, Left, Right, Home, End, SelectAll, Paste };

struct Touch {
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last frame
};

/// What the player did, as of this frame. Points are pixels from the bottom left. The first finger also drives the
/// pointer and its primary button. A press and its release never fall in one frame.
namespace Input {

Vec2 PointerPosition();
bool IsHeld(PointerButton button);
bool WasPressed(PointerButton button);
bool WasReleased(PointerButton button);
/// Whether the pointer's last move or press came from a finger.
bool PointerIsTouch();

/// 0.1 for each notch away from the player.
float Wheel();

/// In the order of touching down; a finger is still listed in the frame in which it lifts.
std::span<const Touch> Touches();

bool WasPressed(Key key);
/// UTF-8, typed or pasted during this frame.
const std::string& TypedText();
/// Tells the system that a text field has the focus, for on-screen keyboards and input methods.
void SetTyping(bool typing);

}  // namespace Input

namespace Screen {

/// In pixels, at least 1.
int Width();
int Height();

}  // namespace Screen
}  // namespace Engine
