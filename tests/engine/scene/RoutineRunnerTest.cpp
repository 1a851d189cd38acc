/*
 * Checks when routines go on after a wait and what ends them. The small coroutines raise a counter
 * through a pointer, and the tests run a set number of frames and compare the count. The fixture's
 * host component owns the routines.
 */
#include "engine/scene/RoutineRunner.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

class Host : public Component {};

// Takes a function instead of a Wait, so that the wait is made inside the running routine.
Routine CountAfter(Wait (*wait)(), int* count) {
    co_await wait();
    ++*count;
}

Routine CountFrames(int* count) {
    // Never ends by itself; each turn waits for a nested routine that takes one frame.
    for (;;) co_await CountAfter(NextFrame, count);
}

Routine DeactivateAndGoOn(SceneObject* own, int* count) {
    co_await NextFrame();
    own->SetActive(false);
    co_await CountFrames(count);
}

class Routines : public testing::Test {
protected:
    TestApp app;
    // Declared after app, because members are set up in this order and the object is created in
    // the app's scene.
    Host& host = CreateObject("Host").AddComponent<Host>();
    int count = 0;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    Time::SetScale(2);
    // A frame lasts 0.02 seconds, or 0.04 at double speed: 0.2 scaled seconds take 5 frames and
    // 0.2 real ones 10.
    for (auto [wait, frames] : {std::pair<Wait (*)(), int>{NextFrame, 1},
                                {EndOfFrame, 1},
                                {[] { return WaitForSeconds(0); }, 1},
                                {[] { return WaitForSeconds(0.2f); }, 5},
                                {[] { return WaitForRealSeconds(0.2f); }, 10}}) {
        count = 0;
        host.StartRoutine(CountAfter(wait, &count));
        app.RunFrames(frames - 1);
        EXPECT_EQ(count, 0) << frames;
        app.RunFrames();
        EXPECT_EQ(count, 1) << frames;
    }
}

TEST_F(Routines, ADelayedCallWaitsOutAPause) {
    host.CallLater(0.1f, [&] { ++count; });
    Time::SetScale(0);
    app.Run(1);
    EXPECT_EQ(count, 0);
    Time::SetScale(1);
    app.Run(1);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, GoOnWhileDisabledAndStopByHandleOrWithTheirObject) {
    const RoutineHandle first = host.StartRoutine(CountFrames(&count));
    host.StartRoutine(CountFrames(&count));
    host.SetEnabled(false);
    app.RunFrames(2);
    EXPECT_EQ(count, 4);
    host.StopRoutine(first);
    app.RunFrames(2);
    EXPECT_EQ(count, 6);
    Destroy(&host);
    app.RunFrames(5);
    // One more count, not five: the destroyed host's remaining routine still gets its turn in the
    // next frame and then ends.
    EXPECT_EQ(count, 7);
}

TEST_F(Routines, OneThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    host.StartRoutine(DeactivateAndGoOn(&host.object(), &count));
    app.RunFrames(2);
    // Waking the object must not revive the routine that ended.
    host.object().SetActive(true);
    app.RunFrames(2);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace Engine
