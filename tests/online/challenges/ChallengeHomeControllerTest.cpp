/*
 * Checks that stakes, winnings and results are booked exactly once although replies get lost, the
 * game restarts and the list is opened again. A visit scripts the backend's list and opens the
 * home scene, which settles what the list shows and sends what is still unconfirmed; the test then
 * compares the balance and the keys left in the store. Those keys are the memory that outlives a
 * restart. A second fixture follows one invitation from sending through cancelling to its
 * appearance in the list, with each reply either given or lost.
 */
#include "engine/platform/HttpRequest.h"
#include "online/OnlineGame.h"
#include "online/challenges/PendingResults.h"
#include "online/challenges/Settlement.h"
#include "support/TempFolder.h"

namespace Garvek {
namespace {

using namespace std::chrono_literals;

class ChallengeList : public OnlineGame {
protected:
    /// Opens the list with one challenge in it. Confirmations fail unless `confirming`.
    void Visit(const Challenge& challenge, bool confirming = false) {
        std::map<std::string, std::string> answers{{"challenges/all", ToJson(std::vector{challenge})}};
        // The first entry answers the confirmation of a payment and the second that of a level
        // result. Without them both kinds stay unconfirmed and have to be sent again.
        if (confirming) answers.insert({{std::string{"challengeUid="} + U, U}, {"challenges/update", U}});
        Answer(answers);
        Open("00_Challenge_Home");
        AwaitShown("DiamondAmount");
        // A confirmation still on its way would get the next visit's answer.
        Await("every reply", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames();
    }

    static Challenge WonBy(const char* winner, Challenge challenge) {
        challenge.playerWonUid = winner;
        return challenge;
    }

    // Either key stands for a payment that has been booked here and whose confirmation is still
    // owed to the backend.
    bool HasMarker() {
        return store().HasKey(std::string{"challenge-reward-update-"} + U) ||
               store().HasKey(std::string{"balance-first-bid-"} + U);
    }
};

TEST_F(ChallengeList, EachSettlementIsPaidOnceHoweverOftenItsConfirmationFails) {
    Challenge paid = WonBy("ANN", Between(Side::P1, Status::END));
    // The record itself says that the reward has been given, so this win pays nothing although the
    // device has no marker for it.
    paid.challengeRewardStatus = Challenge::ChallengeRewardStatus::REWARED;
    // The last number is what Ann gains. A refusal returns the inviter's bid of 300. An agreed
    // stake of 200 returns 100 of it, also when she goes on to lose. A win pays both stakes, so
    // 150 gives 300. As invitee she has nothing to get back from a refusal or a lower stake.
    const std::vector<std::tuple<Challenge, std::string, int>> cases{
        {Between(Side::P1, Status::WAITING), "NewSentClone", 0},
        {Between(Side::P2, Status::WAITING), "NewReceivedClone", 0},
        {Between(Side::P1, Status::REFUSE), "RefusedClone", 300},
        {Between(Side::P2, Status::REFUSE), "RefusedClone", 0},
        {Between(Side::P1, Status::RUNNING, 300, 200), "ActiveClone", 100},
        {Between(Side::P2, Status::RUNNING, 300, 200), "ActiveClone", 0},
        {WonBy("ANN", Between(Side::P2, Status::END, 300, 150)), "WonClone", 300},
        {WonBy("BOB", Between(Side::P1, Status::END, 300, 200)), "LostClone", 100},
        {paid, "WonClone", 0},
    };
    for (const auto& [challenge, tile, gain] : cases) {
        // Starting from 0 makes the balance on the screen equal to the gain.
        store().SetInt("Diamond", 0);
        Visit(challenge);
        EXPECT_EQ(TextOf(tile + "/PlayerName"), "Bob");
        EXPECT_EQ(TextOf("DiamondBox"), std::to_string(gain)) << tile;
        // The confirmation of the first visit failed, so this one sends it again and must not pay
        // again. The marker is what tells the two apart, and the confirming visit after it removes
        // the marker.
        Visit(challenge);
        EXPECT_EQ(HasMarker(), gain > 0) << tile;
        Visit(challenge, true);
        Await("the confirmation", [&] { return !HasMarker(); });
        EXPECT_EQ(diamonds(), gain) << tile;
    }
}

// The list takes a record for Ann's own invitation by either of her ids, as the settlement and the challenge screen do,
// and its tile then shows her as the one who sent it.
TEST_F(ChallengeList, ATileShowsTheOpponentByTheSideThatTheRecordGivesAnn) {
    Challenge underLongId = Between(Side::P1, Status::WAITING);
    // Just the inviter's id changes, so a list that knew Ann by her public id alone would show
    // this invitation as one received from herself.
    underLongId.player1Uid = "long-ann";
    const std::vector<std::tuple<std::string, Challenge, std::string>> cases{
        {"Ann's public id as inviter", Between(Side::P1, Status::WAITING), "NewSentClone"},
        {"Ann's long id as inviter", underLongId, "NewSentClone"},
        {"Ann's public id as invitee", Between(Side::P2, Status::WAITING), "NewReceivedClone"},
    };
    for (const auto& [what, challenge, tile] : cases) {
        Visit(challenge);
        EXPECT_TRUE(IsShown(tile)) << what;
        EXPECT_EQ(TextOf("PlayerName"), "Bob") << what;
        EXPECT_EQ(TextOf("PlayerUID"), "BOB") << what;
    }
}

TEST_F(ChallengeList, APaymentIsOnDiskByTheTimeItsConfirmationLeaves) {
    Open("00_Challenge_Home");
    // Called directly, with no frame run before the copy below, so the copy holds just what the
    // settlement itself has put on disk.
    Settlement::Settle(Between(Side::P1, Status::REFUSE), *ChallengeContainer::instance);

    // What a kill before the end of this frame would leave behind.
    const TempFolder remains;
    std::filesystem::copy(dataFolder(), remains.path());
    // A second store opened on the copy reads it as a new start of the game would: 1000 and the
    // refund of 300, together with the marker that stops a second refund.
    const Store recovered(remains.path());
    EXPECT_EQ(recovered.GetInt("Diamond"), 1300);
    EXPECT_TRUE(recovered.HasKey(std::string{"challenge-reward-update-"} + U));
}

/// Ann's invitation of Bob for 300, and the challenge that the backend makes of it.
class AnnsInvitation : public ChallengeList {
protected:
    /// Sends it; the reply is lost unless `answered`.
    void Send(bool answered) {
        Show(Between(Side::P1, Status::CREATING));
        // Every request but an answered invitation gets a 500, so nothing else can succeed on the
        // side.
        backend.SetScript([answered](const FakeHttpServer::Request& request) {
            const bool invite = Contains(request.target, "invite");
            return answered && invite ? FakeHttpServer::Reply{200, UidMadeOf(request.body)}
                                      : FakeHttpServer::Reply{500};
        });
        Tap("Button_SendInvitation");
        AwaitShown(answered ? "PopUp_RequestSent" : "PopUp_Error");
        // Read from the request and not from the reply, so the uid is known here even when the
        // client was told of a failure. The later lists need it to show the challenge that was
        // made all the same.
        made.uid = UidMadeOf(RequestsTo("invite").back().body);
    }

    /// The uid that the invitation asks for, as the backend takes it.
    static std::string UidMadeOf(const std::string& invitation) {
        const std::string asked = FromJson<Challenge>(invitation)->uid;
        // An invitation that asks for no valid uid gets a fixed one.
        return Challenge::IsUid(asked) ? asked : "0123456789abcdef0123456789abcdef";
    }

    void Cancel(bool answered) {
        // An earlier visit may have left another state in the record, and the cancel button
        // belongs to a waiting invitation.
        made.status = Status::WAITING;
        Show(made);
        // Otherwise the script set before stays in force, which has no reply for a cancel, so the
        // request fails.
        if (answered) Answer({{"cancelChallenge", made.uid}});
        Tap("ButtonCancelChallenge");
        Tap("PopUp_Cancel/ButtonYes");
        Await("the reply", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames(2);
    }

    /// Opens the list, which may show no tile, and waits for every reply.
    void OpenList(const std::string& reply) {
        Answer({{"challenges/all", reply}});
        // Counted before the scene opens, so that the wait is for this visit's request and not
        // satisfied by an earlier one.
        const size_t lists = RequestsTo("challenges/all").size();
        Open("00_Challenge_Home");
        AwaitRequests("challenges/all", lists + 1);
        Await("every reply", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames(2);
    }

    /// Opens the list with the challenge in that state, the first time as a new run of the game.
    void VisitTwice(Status status, int stake = 300) {
        made.status = status;
        made.diamond = stake;
        Restart();
        // The second visit would show a booking or refund that is made twice.
        for (int visit = 0; visit < 2; ++visit) OpenList(ToJson(std::vector{made}));
    }

    Challenge made = Between(Side::P1, Status::WAITING);
};

TEST_F(AnnsInvitation, ItsStakeIsBookedOnceHoweverTheBackendTellsOfItAndNeverPaidBackUnbooked) {
    // The stake leaves the balance with the reply or, if that was lost, with the first list that
    // shows the challenge. For a running one at 200 both ways end at 800: 300 taken and 100
    // returned. A refusal or cancel whose booking was missed must end at 1000, not at 1300. The
    // ended one names no win for Ann, so its 300 are gone.
    const std::vector<std::tuple<bool, Status, int, int>> cases{
        {true, Status::WAITING, 300, 700},  {false, Status::WAITING, 300, 700}, {true, Status::REFUSE, 300, 1000},
        {false, Status::REFUSE, 300, 1000}, {false, Status::CANCEL, 300, 1000}, {true, Status::RUNNING, 200, 800},
        {false, Status::RUNNING, 200, 800}, {false, Status::END, 300, 700},
    };
    for (const auto& [answered, status, stake, balance] : cases) {
        store().SetInt("Diamond", 1000);
        Send(answered);
        EXPECT_EQ(diamonds(), answered ? 700 : 1000);
        VisitTwice(status, stake);
        EXPECT_EQ(diamonds(), balance) << answered << ' ' << static_cast<int>(status);
    }
    // One request a case: neither a restart nor a visit sends an invitation again.
    EXPECT_EQ(RequestsTo("invite").size(), cases.size());
}

TEST_F(AnnsInvitation, ACancelPaysBackOnceWhatWasBookedWhereverItsReplyGoes) {
    for (const bool answered : {true, false}) {
        store().SetInt("Diamond", 1000);
        Send(true);
        VisitTwice(Status::WAITING);
        Cancel(answered);
        // With the reply the refund is immediate. Without it the 300 stay booked until the list
        // shows the cancel, and in the first case that same list must not pay them again.
        EXPECT_EQ(diamonds(), answered ? 1000 : 700);
        VisitTwice(Status::CANCEL);
        EXPECT_EQ(diamonds(), 1000) << answered;
    }
    // Before the list has shown that the backend made it.
    store().SetInt("Diamond", 1000);
    // Nothing has been taken for this one, so a successful cancel must leave 1000 and not add 300.
    Send(false);
    Cancel(true);
    VisitTwice(Status::CANCEL);
    EXPECT_EQ(diamonds(), 1000);
}

// The cancel's reply is lost, so only the list that shows the cancel can pay the stake back.
TEST_F(AnnsInvitation, ABookedOneOutlivesAListThatCouldNotBeRead) {
    // An error object, a page that is no JSON and an empty reply tell nothing about the
    // invitation. If one of them counted as an empty list, the note of the booking would be lost
    // and the later cancel would pay nothing back.
    for (const char* unreadable : {R"({"error":"maintenance"})", "<html>", ""}) {
        store().SetInt("Diamond", 1000);
        Send(true);
        OpenList(unreadable);
        Cancel(false);
        VisitTwice(Status::CANCEL);
        EXPECT_EQ(diamonds(), 1000) << unreadable;
    }
}

TEST_F(AnnsInvitation, OneSentAgainOnTheSameTermsKeepsItsUidAndOneOnOtherTermsGetsANewOne) {
    Send(false);
    const std::string first = made.uid;
    EXPECT_TRUE(Challenge::IsUid(first)) << first;
    Tap("PopUp_Error/ButtonOK");
    Tap("Button_SendInvitation");
    AwaitShown("PopUp_Error");
    // The same uid lets a repeated request be recognised as the same invitation, should the first
    // have arrived after all.
    EXPECT_EQ(FromJson<Challenge>(RequestsTo("invite").back().body)->uid, first);

    // The bid is part of the terms, so changing it makes a different invitation.
    current().player1FirstDiamondBid = 200;
    Tap("PopUp_Error/ButtonOK");
    Tap("Button_SendInvitation");
    AwaitShown("PopUp_Error");
    const std::string second = FromJson<Challenge>(RequestsTo("invite").back().body)->uid;
    EXPECT_NE(second, first);

    // Both may have been made: each is booked once at its own bid.
    made.uid = first;
    Challenge other = made;
    other.uid = second;
    other.player1FirstDiamondBid = 200;
    Restart();
    for (int visit = 0; visit < 2; ++visit) OpenList(ToJson(std::vector{made, other}));
    // 1000 less 300 for the first and 200 for the second, with the second visit taking nothing
    // more.
    EXPECT_EQ(diamonds(), 500);
}

TEST_F(AnnsInvitation, OneThatTheBackendNeverMadeIsForgottenOnceNoRequestCanStillMakeIt) {
    Send(false);
    for (const bool restarted : {false, true}) {
        if (restarted) Restart();
        for (const char* reply : {"", "<html>", "[]"}) {
            OpenList(reply);
            // Before the restart even a readable empty list keeps the note, because the sent
            // invitation might still be made. After it the empty list settles the matter, while an
            // unreadable reply still proves nothing.
            EXPECT_EQ(store().HasKey("unbooked-invitations"), !restarted || reply != std::string{"[]"}) << reply;
        }
    }
    EXPECT_EQ(diamonds(), 1000);
}

TEST_F(ChallengeList, WinningsStopAtTheLargestBalance) {
    // One below the limit, so adding the winnings without a check would overflow the int.
    store().SetInt("Diamond", std::numeric_limits<int>::max() - 1);
    Visit(WonBy("ANN", Between(Side::P1, Status::END)));
    EXPECT_EQ(diamonds(), std::numeric_limits<int>::max());
}

TEST_F(ChallengeList, ARunningTileCountsDownOnTheDevicesClock) {
    Challenge challenge = Between(Side::P1, Status::RUNNING);
    // An end that cannot be read as a time gives a dash instead of a countdown.
    challenge.endedAt = "soon";
    Visit(challenge);
    EXPECT_EQ(TextOf("TimeRemaining"), "-");

    // The extra 30 seconds cover the time that the visit itself takes, which would otherwise turn
    // the reading into 5h 59min.
    challenge.endedAt = FormatEpochTime(WireTime{30h + 30s});
    Visit(challenge);
    EXPECT_EQ(TextOf("TimeRemaining"), "6h 0min");
    EXPECT_EQ(TextOf("Timeend"), "3/8/2026 6:00 PM");

    AdvanceCalendar(31h);
    RunFrames();
    EXPECT_EQ(TextOf("TimeRemaining"), "0h 0min");
    Tap("ActiveClone");
    // The record still says running, but its end has passed on the device's clock, so it opens as
    // expired.
    EXPECT_EQ(current().status, Status::EXPIRED);
}

TEST_F(ChallengeList, APendingResultIsShownAtOnceAndKeptUntilItIsConfirmed) {
    const Challenge running = Between(Side::P2, Status::RUNNING);
    const std::string key = fmt::format("challenge-{}-level-3-pName-P2", U);
    // The list puts a colon in front of each key. This first entry holds no readable JSON: it must
    // neither stop the entries behind it nor be dropped.
    store().SetString("challenge-update-keys", ":broken");
    store().SetString("broken", "{");
    Show(running);
    // Recording takes its slot from here.
    ChallengeContainer::instance->transferInfo.selectedLevelIndex = 3;
    // Two results for the same slot: the second replaces the stored value, while the key is listed
    // twice. That is why the next visit sends two updates and the list then reads broken, key,
    // key.
    PendingResults::Record(*ChallengeContainer::instance, 0, 100);
    PendingResults::Record(*ChallengeContainer::instance, 70, 4);
    Restart();

    Visit(running);
    AwaitRequests("challenges/update", 2);
    Tap("ActiveClone");
    // The update has not been confirmed, so the result can come just from the store: the later
    // one, 70 points and 4 lives lost.
    EXPECT_EQ(current().result(3, Side::P2), (Challenge::Result{Challenge::ChallengeLevelStatus::DONE, 70, 4}));
    EXPECT_EQ(store().GetString("challenge-update-keys"), ":broken:" + key + ":" + key);

    Visit(running, true);
    Await("the confirmation", [&] { return !store().HasKey(key); });
    // One confirmed visit removes both mentions of the key and leaves the unreadable entry alone.
    EXPECT_EQ(store().GetString("challenge-update-keys"), ":broken");
    EXPECT_EQ(FromJson<ChallengeUpdateDTO>(RequestsTo("challenges/update").back().body),
              (ChallengeUpdateDTO{"", U, "long-ann", 3, 70, 4}));
}

}  // namespace
}  // namespace Garvek
