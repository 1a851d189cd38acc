#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Input.h"

namespace Engine {

/// Turns the device's events into the state that `Input` shows. A frame takes events up to the first press or release
/// and leaves the rest to the next, so that however slow frames are, each is seen, in order and where it happened.
class InputQueue {
public:
    struct MouseMove {
        Vec2 position;
    };
    struct MouseButton {
        PointerButton button;
        bool down;
    };
    struct WheelTurn {
        float notches;
    };
    struct Finger {
        enum class Phase { Down, Move, Up };

        Phase phase;
        std::int64_t id;
        Vec2 position;
    };
    struct Typed {
        std::string text;
    };
    /// Lets go of every button and finger, whose releases will now go to another window.
    struct FocusLoss {};
    using Event = std::variant<MouseMove, MouseButton, WheelTurn, Finger, Key, Typed, FocusLoss>;

    struct ButtonState {
        bool held = false, changed = false;
    };
    struct Frame {
        Vec2 pointer{0};
        bool pointerIsTouch = false;
        std::array<ButtonState, 2> buttons;
        float wheelNotches = 0;
        std::vector<Touch> touches;
        std::optional<Key> key;
        std::string text;
    };

    void Post(Event event) { events_.push_back(std::move(event)); }
    bool HasBacklog() const { return !events_.empty(); }

    void BeginFrame();
    const Frame& frame() const { return frame_; }

private:
    struct Contact {
        std::int64_t id;
        bool drivesPointer;
        bool lifted = false;
    };

    void ForgetLastFrame();
    // Each answers whether the frame can take further events.
    bool Take(const MouseMove& move);
    bool Take(const MouseButton& change);
    bool Take(const WheelTurn& turn);
    bool Take(const Finger& finger);
    bool Take(Key key);
    bool Take(const Typed& typed);
    bool Take(FocusLoss);
    void SetHeld(PointerButton button, bool held);

    std::deque<Event> events_;
    Frame frame_;
    std::vector<Contact> contacts_;  ///< one for each of the frame's touches
};

}  // namespace Engine
