/*
 * Feeds challenge invitations to the notifier from scripted replies and from a server process, and
 * moves the calendar to see when reminders come due. The first two tests follow the highest id
 * seen, which the notifier sends back as lastInvitationId, and wait for replies before they count,
 * since those arrive while frames run. The third counts reminders by day.
 */
#include "engine/platform/HttpRequest.h"
#include "online/OnlineGame.h"
#include "online/ZorvaneServer.h"
#include "online/notifications/ChallengeNotification.h"
#include "server_support/Requests.h"
#include "support/SavedValues.h"

namespace Garvek {
namespace {

using NotificationsTest = OnlineGame;

TEST_F(NotificationsTest, OneNotifierPostsAtMostThreeAReplyAndAsksOnFromTheHighestId) {
    std::vector<Challenge> invitations;
    // The ids are out of order, with 15 before 14: the first three records are posted, so the last
    // text names P13, while the next request must carry 15 and not the 14 that ends the list.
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
    // Two scenes each bring a notifier, yet there are two requests in all, one from 0 and one from
    // 15; a second active notifier would add its own.
    EXPECT_EQ(RequestsTo("newinvitation").size(), 2);
    EXPECT_EQ(notifications().size(), 3);
}

// A record that is no challenge of the backend's, with the highest id there is, would mark every invitation as seen.
TEST_F(NotificationsTest, AnInvitationUnderAUidNotInTheBackendsFormLeavesTheNextOneToBeTold) {
    using namespace Backend::Requests;
    const Backend::ServerProcess server;
    const auto ask = [&](const Backend::Request& request) {
        const auto reply = Backend::HttpConnection(server.port()).Call(request);
        return reply && reply->status == Backend::HttpStatus::Ok ? reply->body : "";
    };
    // Each presents the long id that the first upload gave, as a game does.
    const auto bob = FromJson<PlayerDTO>(
        ask(Upload(*FromJson<PlayerDTO>(ask(Upload({.level = 6, .name = "Bob", .playerUid = "BOB"}))))));
    ASSERT_TRUE(bob);
    backend.SetScript([&](const FakeHttpServer::Request& request) { return Relay(server, request); });
    auto& uploader = CreateObject("Uploader").AddComponent<ZorvaneServer>();
    uploader.UpdatePlayerInformation();
    // The id in the store starts as long-ann; only after the first reply replaces it can the
    // second upload present the one that the server gave.
    Await("Ann's long id", [&] { return store().GetString("uid") != "long-ann"; });
    uploader.UpdatePlayerInformation();
    AwaitRequests("addv2", 2);
    Await("the reply", [] { return HttpRequest::CountUnderWay() == 0; });
    const PlayerDTO ann{.playerUid = "ANN", .uid = store().GetString("uid")};

    const std::string unformed =
        R"([{"id":2147483647,"uid":"N","status":2,"player1Uid":"BOB","player1Name":"Mallory","player2Uid":"ANN"}])";
    backend.SetScript([&](const FakeHttpServer::Request& request) {
        return Contains(request.target, "newinvitation") ? FakeHttpServer::Reply{200, unformed}
                                                         : Relay(server, request);
    });
    // Flushed here and again after the reply, so that the two snapshots differ only by what the
    // unformed record made the game save.
    store().Flush();
    const auto before = SavedValues(dataFolder());
    OpenObjects("- {name: Notifier, ChallengeNotification: {}}");
    AwaitRequests("newinvitation", 1);
    Await("the reply", [] { return HttpRequest::CountUnderWay() == 0; });
    RunFrames(2);
    store().Flush();
    EXPECT_EQ(SavedValues(dataFolder()), before);

    backend.SetScript([&](const FakeHttpServer::Request& request) { return Relay(server, request); });
    ASSERT_TRUE(Challenge::IsUid(ask(Post("challenges/invite", Terms(*bob, ann, 0)))));
    TestApp::Run(ChallengeNotification::CHECK_INTERVAL_SECONDS);
    Await("the notification", [&] { return !notifications().empty(); });
    ASSERT_EQ(notifications().size(), 1);
    EXPECT_EQ(notifications()[0].text, "You have a new challenge invitation from Bob");
    // Both polls asked from 0, so the record with id 2147483647 did not move the mark past Bob's
    // invitation.
    EXPECT_EQ(RequestsTo("lastInvitationId=0").size(), 2);
}

TEST_F(NotificationsTest, EachStartLeavesOneReminderFiveDaysAhead) {
    const auto remindersAfter = [&](int days) {
        AdvanceCalendar(std::chrono::days{days});
        RunFrames(2);
        return notifications().size();
    };
    OpenObjects("- {name: Reminder, Notifications: {}}");
    EXPECT_EQ(remindersAfter(4), 0);
    // The second start on day 4 moves the reminder from day 5 to day 9: day 8 shows none, day 9
    // shows one. Day 14 brings another with no start in between.
    OpenObjects("- {name: Reminder, Notifications: {}}");
    EXPECT_EQ(remindersAfter(4), 0);
    ASSERT_EQ(remindersAfter(1), 1);
    EXPECT_EQ(notifications()[0].text, "Hey! Come back! Your base needs you!");
    EXPECT_EQ(remindersAfter(5), 2);
}

}  // namespace
}  // namespace Garvek
