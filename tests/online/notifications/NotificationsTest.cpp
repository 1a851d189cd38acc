#include "online/OnlineGame.h"

namespace Garvek {
namespace {

using NotificationsTest = OnlineGame;

TEST_F(NotificationsTest, OneNotifierPostsAtMostThreeAReplyAndAsksOnFromTheHighestId) {
    std::vector<Challenge> invitations;
    for (const int id : {11, 12, 13, 15, 14}) {
        Challenge& invitation = invitations.emplace_back(Between(Side::P2, Status::WAITING));
        invitation.id = id;
        invitation.player1Name = fmt::format("P{}", id);
    }
    Answer({{"lastInvitationId=0", ToJson(invitations)}});
    for (int scene = 0; scene < 2; ++scene) OpenObjects("- {name: Notifier, ChallengeNotification: {}}");
    Await("the notifications", [&] { return notifications().size() >= 3; });
    EXPECT_EQ(notifications().back().text, "You have a new challenge invitation from P13");

    TestApp::Run(30);
    AwaitRequests("lastInvitationId=15", 1);
    EXPECT_EQ(RequestsTo("newinvitation").size(), 2);
    EXPECT_EQ(notifications().size(), 3);
}

TEST_F(NotificationsTest, EachStartLeavesOneReminderFiveDaysAhead) {
    const auto remindersAfter = [&](int days) {
        AdvanceCalendar(std::chrono::days{days});
        RunFrames(2);
        return notifications().size();
    };
    OpenObjects("- {name: Reminder, Notifications: {}}");
    EXPECT_EQ(remindersAfter(4), 0);
    OpenObjects("- {name: Reminder, Notifications: {}}");
    EXPECT_EQ(remindersAfter(4), 0);
    ASSERT_EQ(remindersAfter(1), 1);
    EXPECT_EQ(notifications()[0].text, "Hey! Come back! Your base needs you!");
    EXPECT_EQ(remindersAfter(5), 2);
}

}  // namespace
}  // namespace Garvek
