/*
 * Checks how InputQueue spreads events that arrive together over several frames, so that game code
 * reading Input once a frame misses nothing. FramesAfter posts all the events before the first
 * frame, then runs frames until the backlog is gone. DescribeFrame turns each into a line of text,
 * which makes a whole sequence comparable at once.
 */
#include "engine/platform/Input.h"

#include <gmock/gmock.h>

#include "engine/platform/Platform.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using Finger = InputQueue::Finger;
using enum Finger::Phase;
using enum PointerButton;
using testing::ElementsAre;

std::string DescribeFrame() {
    std::string text = fmt::format("at {}", Input::PointerPosition().x);
    if (Input::WasPressed(Primary)) text += " pressed";
    if (Input::IsHeld(Primary)) text += " held";
    if (Input::WasReleased(Primary)) text += " released";
    if (Input::IsHeld(Secondary)) text += " secondary";
    for (const Touch& touch : Input::Touches()) text += fmt::format(" [{} by {}]", touch.position.x, touch.delta.x);
    if (Input::WasPressed(Key::Backspace)) text += " backspace";
    return Input::TypedText().empty() ? text : text + " " + Input::TypedText();
}

/// The frames that follow when all the events come during one stall, up to the first that has none.
std::vector<std::string> FramesAfter(std::initializer_list<InputQueue::Event> events) {
    TestApp app;
    InputQueue& input = Platform::Current().input;
    for (const auto& event : events) input.Post(event);
    std::vector<std::string> frames;
    // The backlog is looked at before the frame runs and the description is added after it, so the
    // list ends with one frame that had no events left to take.
    for (bool more = true; more; frames.push_back(DescribeFrame())) {
        more = input.HasBacklog();
        app.RunFrames();
    }
    return frames;
}

InputQueue::Event MouseTo(float x) { return InputQueue::MouseMove{{x, 0}}; }
InputQueue::Event Mouse(PointerButton button, bool down) { return InputQueue::MouseButton{button, down}; }
InputQueue::Event FingerAt(Finger::Phase phase, int id, float x) { return Finger{phase, id, {x, 0}}; }

TEST(Input, AClickQuickerThanAFrameIsSeenWholeAndWhereItHappened) {
    // The two moves before the press merge into one frame. The move to 90 waits until the release
    // has been seen at 10.
    EXPECT_THAT(FramesAfter({MouseTo(5), MouseTo(10), Mouse(Primary, true), Mouse(Primary, false), MouseTo(90)}),
                ElementsAre("at 10 pressed held", "at 10 released", "at 90", "at 90"));
}

TEST(Input, OnlyTheFirstFingerDrivesThePointer) {
    // Finger 3 moves its own touch but not the pointer, even after finger 7 has lifted. Its moves
    // to 55 and 60 share a frame, which gives a delta of 60 - 50 = 10.
    EXPECT_THAT(FramesAfter({FingerAt(Down, 7, 10), FingerAt(Down, 3, 50), FingerAt(Move, 3, 55), FingerAt(Move, 3, 60),
                             FingerAt(Up, 7, 12), FingerAt(Up, 3, 70)}),
                ElementsAre("at 10 pressed held [10 by 0]", "at 10 held [10 by 0] [50 by 0]",
                            "at 12 released [12 by 2] [60 by 10]", "at 12 [70 by 10]", "at 12"));
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    // The loss of focus releases the pointer and the secondary button and ends the touch. The
    // later move and button release therefore change nothing, and the pointer stays at 10.
    EXPECT_THAT(FramesAfter({Mouse(Secondary, true), FingerAt(Down, 0, 10), InputQueue::FocusLoss{},
                             FingerAt(Move, 0, 20), Mouse(Primary, false)}),
                ElementsAre("at 0 secondary", "at 10 pressed held secondary [10 by 0]", "at 10 released [10 by 0]",
                            "at 10", "at 10"));
}

TEST(Input, TextAndKeysKeepTheirOrder) {
    using Typed = InputQueue::Typed;
    // Neighbouring texts join, but each key press needs a frame of its own, and the "c" waits for
    // the frame after them. Within one frame, the order of text and keys could not be told.
    EXPECT_THAT(FramesAfter({Typed{"a"}, Typed{"b"}, Key::Backspace, Key::Backspace, Typed{"c"}}),
                ElementsAre("at 0 ab", "at 0 backspace", "at 0 backspace", "at 0 c", "at 0"));
}

TEST(Input, TheWheelCountsForOneFrame) {
    TestApp app;
    app.TurnWheel(-2);
    // A turn of 2 reads as 0.2, a tenth for each step.
    EXPECT_FLOAT_EQ(Input::Wheel(), -0.2f);
    app.RunFrames();
    EXPECT_EQ(Input::Wheel(), 0);
}

}  // namespace
}  // namespace Engine
