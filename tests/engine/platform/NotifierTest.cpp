/*
 * Checks when Notifier shows a notification, by moving TestApp's calendar forward and counting
 * what has been shown.
 */
#include "engine/platform/Notifier.h"

#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(Notifier, OneWhoseTimeHasComeIsShownAtOnceAndOnlyOnce) {
    TestApp app;
    // Already due when sent, so it does not count as scheduled even before a frame has run.
    const int id = Notifier::Send({.text = "Invitation", .fireTime = Calendar::Now()});
    EXPECT_FALSE(Notifier::IsScheduled(id));
    app.Run(1);
    EXPECT_THAT(app.notifications(), testing::ElementsAre(testing::Field(&Notification::text, "Invitation")));
}

TEST(Notifier, AReminderRepeatsUntilCancelledAndMissedTurnsDoNotPileUp) {
    TestApp app;
    const auto shownAfter = [&](std::chrono::hours time) {
        app.AdvanceCalendar(time);
        // More than one frame, so a notification shown again in each would raise the count.
        app.RunFrames(3);
        return app.notifications().size();
    };
    const int id = Notifier::Send({.fireTime = Calendar::Now() + 10h, .repeatInterval = 10h});
    EXPECT_EQ(shownAfter(9h), 0);
    EXPECT_EQ(shownAfter(1h), 1);
    // At 45 hours the turns of 20, 30 and 40 hours have passed, and they show as one.
    EXPECT_EQ(shownAfter(35h), 2);
    // The next turn comes at 50 hours, on the original rhythm, and not ten hours after the late
    // one.
    EXPECT_EQ(shownAfter(5h), 3);
    EXPECT_TRUE(Notifier::IsScheduled(id));

    Notifier::CancelAll();
    EXPECT_FALSE(Notifier::IsScheduled(id));
    EXPECT_EQ(shownAfter(100h), 3);
}

}  // namespace
}  // namespace Engine
