/*
 * Events wait in a queue until `BeginFrame` clears what belongs to the last frame and hands them,
 * oldest first, to the `Take` overload for their type. It stops when one of those answers false.
 * Pointer position, held buttons and touches carry over between frames; changes, wheel, key and
 * text do not. `contacts_` and `frame_.touches` share their indexes, so they must grow and shrink
 * together.
 */
#include "engine/platform/InputQueue.h"

namespace Engine {

void InputQueue::BeginFrame() {
    ForgetLastFrame();
    // The event that closes the frame is still popped, since the loop's step runs after it. The
    // `break` below skips that step, so the key stays first in line for the next frame.
    for (bool open = true; open && !events_.empty(); events_.pop_front()) {
        // A frame holds text or a key, never both: a text field could not tell which came first.
        if (std::holds_alternative<Key>(events_.front()) && !frame_.text.empty()) break;
        open = std::visit([this](const auto& event) { return Take(event); }, events_.front());
    }
}

void InputQueue::ForgetLastFrame() {
    for (ButtonState& button : frame_.buttons) button.changed = false;
    frame_.wheelNotches = 0;
    frame_.key.reset();
    frame_.text.clear();
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(contacts_); i-- > 0;) {
        frame_.touches[i].delta = Vec2(0);
        if (!contacts_[i].lifted) continue;
        contacts_.erase(contacts_.begin() + i);
        frame_.touches.erase(frame_.touches.begin() + i);
    }
}

bool InputQueue::Take(const MouseMove& move) {
    frame_.pointer = move.position;
    frame_.pointerIsTouch = false;
    return true;
}

bool InputQueue::Take(const MouseButton& change) {
    frame_.pointerIsTouch = false;
    SetHeld(change.button, change.down);
    return false;
}

bool InputQueue::Take(const WheelTurn& turn) {
    frame_.wheelNotches += turn.notches;
    return true;
}

bool InputQueue::Take(const Finger& finger) {
    const auto index = std::ranges::find(contacts_, finger.id, &Contact::id) - contacts_.begin();
    if (index == std::ssize(contacts_)) {
        if (finger.phase != Finger::Phase::Down) return true;  // it was let go with the focus
        // Only a finger that lands while no other is listed drives the pointer. When it lifts, the
        // remaining fingers do not take over.
        contacts_.push_back({.id = finger.id, .drivesPointer = contacts_.empty()});
        frame_.touches.push_back({.position = finger.position});
    }
    Touch& touch = frame_.touches[index];
    // Moves within a frame add up: from x 10 by way of 14 to 17 gives a delta of 7. A new touch
    // starts at the finger's own position, so its delta is 0.
    touch.delta += finger.position - touch.position;
    touch.position = finger.position;

    Contact& contact = contacts_[index];
    contact.lifted = finger.phase == Finger::Phase::Up;
    if (contact.drivesPointer) {
        frame_.pointer = finger.position;
        frame_.pointerIsTouch = true;
        SetHeld(PointerButton::Primary, !contact.lifted);
    }
    return finger.phase == Finger::Phase::Move;
}

bool InputQueue::Take(Key key) {
    frame_.key = key;
    return false;
}

bool InputQueue::Take(const Typed& typed) {
    frame_.text += typed.text;
    return true;
}

bool InputQueue::Take(FocusLoss) {
    SetHeld(PointerButton::Primary, false);
    SetHeld(PointerButton::Secondary, false);
    // They stay listed for this frame and go at the start of the next. Later moves and lifts with
    // their ids then match no contact and are dropped.
    for (Contact& contact : contacts_) contact.lifted = true;
    return false;
}

void InputQueue::SetHeld(PointerButton button, bool held) {
    ButtonState& state = frame_.buttons[static_cast<int>(button)];
    // Setting a state that already holds is no change, so a finger's moves do not count as new
    // presses.
    if (state.held != held) state = {.held = held, .changed = true};
}

}  // namespace Engine
