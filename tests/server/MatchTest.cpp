/*
 * Follows a challenge between two players from the invitation through acceptance and results to
 * the settling of the diamonds. The helpers build their requests from the shared `terms`, into
 * which `Invite` writes the uid that the later requests name, so it has to run before them. Tests
 * change `terms` to alter what the next request offers, and move `now` to let a challenge run out.
 * Refused and repeated requests are also checked for leaving Ann's list as it was.
 */
#include "server/ApiFixture.h"

namespace Backend {
namespace {

using namespace Garvek;
using namespace Requests;
using namespace std::chrono_literals;
using Side = Challenge::Side;
using Status = Challenge::ChallengeStatus;

/// Ann invites Bob for 300 diamonds; Eve has nothing to do with it.
class MatchTest : public ApiFixture {
protected:
    /// As an older game invites, naming no uid.
    void Invite() {
        // An empty uid makes the backend choose a new one. With the old uid left in, a second
        // `Invite` would count as a repeat of the first and make no new challenge.
        terms.uid.clear();
        terms.uid = Ask(Post("challenges/invite", terms));
    }
    // Sends `terms` as they stand, so a test sets Bob's stake and levels there beforehand.
    Request Accept() { return Move("acceptChallenge", bob); }
    void Start() {
        Invite();
        Ask(Accept());
    }

    Request Move(const std::string& name, const PlayerDTO& caller) const {
        return Post("challenges/" + name, terms, {{"longPlayerUid", caller.uid}});
    }
    Request Settle(const std::string& name, const PlayerDTO& caller) {
        return Get("challenges/" + name, {{"longPlayerUid", caller.uid}, {"challengeUid", terms.uid}});
    }
    Request Result(const PlayerDTO& caller, int slot, int score, int lostLife) {
        return Post("challenges/update", ChallengeUpdateDTO{"", terms.uid, caller.uid, slot, score, lostLife});
    }

    std::vector<Challenge> Challenges(const Request& request) {
        return FromJsonArray<RootChallenge>(Ask(request)).challenges;
    }
    // Takes the first challenge in the list. Tests that play several in a row rely on the current
    // one standing there; an empty list makes `at` throw and the test fail.
    Challenge SeenBy(const PlayerDTO& player) { return Challenges(List(player)).at(0); }
    std::string RunningCount() { return Ask(Get("challenges/runningchallenges", {{"longPlayerUid", ann.uid}})); }

    void ExpectRejected(const Request& request, int status) {
        const std::string before = Ask(List(ann));
        EXPECT_EQ(StatusOf(request), status) << request.path << ' ' << request.body;
        EXPECT_EQ(Ask(List(ann)), before);
    }
    // Sends the request twice, as a game does that lost the first answer, and expects the same
    // answer and no further change. The answer may be the bare uid or a whole challenge, hence the
    // search for a substring.
    void ExpectRepeatable(const Request& request) {
        const std::string answer = Ask(request), after = Ask(List(ann));
        EXPECT_THAT(answer, testing::HasSubstr(terms.uid));
        EXPECT_EQ(Ask(request), answer);
        EXPECT_EQ(Ask(List(ann)), after);
    }

    // The players must be declared before `terms`, which is initialised from them. Eve joins at
    // level 5 instead of the default 6, and an invitation to her is turned down.
    PlayerDTO ann = Join("Ann", "ANN"), bob = Join("Bob", "BOB"), eve = Join("Eve", "EVE", 0, 5);
    Challenge terms = Terms(ann, bob, 300);
};

TEST_F(MatchTest, AnInvitationTakesOnlyTheInvitersLevelsAndBid) {
    terms.player1Name = terms.playerWonUid = "forged";
    terms.status = Status::END;
    terms.diamond = 7;
    // Slot 2 is one of the inviter's own, so this difficulty must survive, unlike the forged
    // values around it.
    terms.slot(2).difficulty = 3;
    terms.result(2, Side::P1).score = 999;
    Invite();
    EXPECT_THAT(terms.uid, InIdForm());

    const Challenge seen = SeenBy(bob);
    // The long id is Ann's credential, so Bob may see only her public one.
    EXPECT_THAT(Ask(List(bob)), testing::Not(testing::HasSubstr(ann.uid)));
    EXPECT_EQ(std::tie(seen.player1Uid, seen.player1Name, seen.playerWonUid), std::tuple("ANN", "Ann", ""));
    EXPECT_EQ(std::tie(seen.status, seen.diamond), std::tuple(Status::WAITING, 300));
    EXPECT_EQ(seen.slot(1), Challenge::Slot{});
    EXPECT_EQ(seen.slot(2), (Challenge::Slot{2, 3}));
    EXPECT_TRUE(Challenges(List(eve)).empty());
}

TEST_F(MatchTest, UnsoundInvitationsAreTurnedDown) {
    // Each function spoils one thing in a sound invitation. The public id in place of Ann's long
    // one gives 403, as it does not prove who is asking; the rest are bad values and give 400.
    // Levels 0 and 31 lie just outside 1 to 30, and difficulty 4 just above 3.
    const std::vector<std::pair<void (*)(Challenge&), int>> cases{
        {[](Challenge& c) { c.player1Uid = "ANN"; }, 403},
        {[](Challenge& c) { c.player2Uid = "ANN"; }, 400},
        {[](Challenge& c) { c.player2Uid = "EVE"; }, 400},
        {[](Challenge& c) { c.player2Uid = "NOBODY"; }, 400},
        {[](Challenge& c) { c.slot(4).level = 0; }, 400},
        {[](Challenge& c) { c.slot(4).level = 31; }, 400},
        {[](Challenge& c) { c.slot(6).difficulty = 4; }, 400},
        {[](Challenge& c) { c.player1FirstDiamondBid = -1; }, 400},
        {[](Challenge& c) { c.player1FirstDiamondBid = 1001; }, 400},
    };
    for (const auto& [spoil, status] : cases) {
        Challenge spoilt = terms;
        spoil(spoilt);
        ExpectRejected(Post("challenges/invite", spoilt), status);
    }
}

TEST_F(MatchTest, AnInvitationAskedForAgainUnderItsUidIsMadeOnceAndNoOtherTakesThatUid) {
    terms.uid = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(Ask(Post("challenges/invite", terms)), terms.uid);
    ExpectRepeatable(Post("challenges/invite", terms));

    std::vector<Challenge> others(4, terms);
    // Under a uid already in use, another bid, level, invitee or inviter makes it a different
    // invitation, which is a conflict and not a repeat.
    others[0].player1FirstDiamondBid = 200;
    others[1].slot(4).level = 9;
    others[2].player2Uid = Join("Cy", "CY").playerUid;
    others[3] = Terms(bob, ann, 300);
    others[3].uid = terms.uid;
    for (const Challenge& other : others) ExpectRejected(Post("challenges/invite", other), 409);

    Challenge unlike = terms;
    // Too short, in upper case, or with a leading space: none is in the form of an id, so the
    // backend makes one of its own instead of refusing.
    for (const char* uid : {"U", "0123456789ABCDEF0123456789ABCDEF", " 0123456789abcdef0123456789abcdef"}) {
        unlike.uid = uid;
        const std::string made = Ask(Post("challenges/invite", unlike));
        EXPECT_THAT(made, testing::AllOf(InIdForm(), testing::Ne(terms.uid)));
    }
    // The first invitation and the three with unfit uids; the refused ones added nothing.
    EXPECT_EQ(Challenges(List(ann)).size(), 4);
}

TEST_F(MatchTest, ThePollGivesTheInviteeNewInvitationsThatStillWait) {
    Start();
    Invite();
    Invite();
    // Three were sent, but the accepted one no longer waits. Polling again with the id of the
    // first leaves just the last, whose uid `terms` holds.
    EXPECT_EQ(Challenges(Poll(bob)).size(), 2);
    EXPECT_EQ(Challenges(Poll(bob, Challenges(Poll(bob))[0].id)).at(0).uid, terms.uid);
    EXPECT_TRUE(Challenges(Poll(ann)).empty());
}

TEST_F(MatchTest, AcceptingTakesTheInviteesLevelsAndStakeAndStartsADay) {
    ExpectRejected(Accept(), 404);
    Invite();
    // The stake may be from 0 up to the inviter's bid of 300, and these lie just outside.
    for (const int stake : {-1, 301}) {
        terms.diamond = stake;
        ExpectRejected(Accept(), 400);
    }
    terms.diamond = 200;
    terms.slot(3).level = 0;
    ExpectRejected(Accept(), 400);
    // Both levels are set to 30, but only slot 3 is Bob's to choose. Slot 2 keeps the level 2 of
    // the invitation, as checked below.
    terms.slot(3).level = terms.slot(2).level = 30;
    ExpectRepeatable(Accept());

    // Accepting again with another stake still succeeds, yet the 200 agreed first stands.
    terms.diamond = 100;
    const Challenge seen = FromJson<Challenge>(Ask(Accept())).value();
    EXPECT_EQ(std::tie(seen.status, seen.diamond, seen.player1FirstDiamondBid), std::tuple(Status::RUNNING, 200, 300));
    EXPECT_EQ(std::tie(seen.slot(2).level, seen.slot(3).level), std::tuple(2, 30));
    EXPECT_EQ(seen.endedAtDate(), now + 24h);
    EXPECT_EQ(RunningCount(), "1");

    ExpectRejected(Move("refuseChallenge", bob), 409);
    ExpectRejected(Move("cancelChallenge", ann), 409);
    ExpectRejected(Settle("updaterewardstatus", ann), 409);
    ExpectRejected(Settle("balancefirstbid", bob), 403);
    // Brings Ann's bid of 300 down to the agreed 200, and doing it twice changes nothing more.
    ExpectRepeatable(Settle("balancefirstbid", ann));
    EXPECT_EQ(SeenBy(ann).player1FirstDiamondBid, 200);
}

TEST_F(MatchTest, OnlyTheInviteeAccepts) {
    Invite();
    terms.diamond = 0;
    const std::vector<Request> strangers{
        Move("acceptChallenge", ann), Move("acceptChallenge", eve), Move("acceptChallenge", {.uid = "nobody's"}),
        Move("acceptChallenge", {.uid = ""}), Post("challenges/acceptChallenge", terms)};
    for (const Request& request : strangers) ExpectRejected(request, 403);
    Ask(Accept());
    // The caller is still judged before the state: a stranger gets 403 even now that a repeat by
    // Bob would succeed.
    for (const Request& request : strangers) ExpectRejected(request, 403);
    const Challenge seen = SeenBy(ann);
    EXPECT_EQ(std::tie(seen.status, seen.diamond), std::tuple(Status::RUNNING, 0));
}

TEST_F(MatchTest, OnlyTheInviteeRefusesAndOnlyTheInviterIsRefunded) {
    Invite();
    ExpectRejected(Move("refuseChallenge", ann), 403);
    ExpectRepeatable(Move("refuseChallenge", bob));
    ExpectRejected(Move("cancelChallenge", ann), 409);
    ExpectRejected(Accept(), 409);
    ExpectRejected(Settle("updaterewardstatus", bob), 403);
    ExpectRepeatable(Settle("updaterewardstatus", ann));
    EXPECT_EQ(SeenBy(ann).status, Status::REFUSE);
    EXPECT_EQ(SeenBy(ann).challengeRewardStatus, Challenge::ChallengeRewardStatus::REWARED);
}

TEST_F(MatchTest, OnlyTheInviterCancels) {
    Invite();
    ExpectRejected(Move("surrender", ann), 409);
    ExpectRejected(Result(ann, 1, 0, 0), 409);
    ExpectRejected(Settle("balancefirstbid", ann), 409);
    ExpectRejected(Move("cancelChallenge", bob), 403);
    ExpectRepeatable(Move("cancelChallenge", ann));
    ExpectRejected(Move("refuseChallenge", bob), 409);
    EXPECT_EQ(SeenBy(bob).status, Status::CANCEL);
}

TEST_F(MatchTest, ASurrenderMakesTheOtherPlayerTheWinner) {
    Start();
    // Ann leads by 500 when she gives up, so Bob's win cannot come from the score.
    Ask(Result(ann, 1, 500, 0));
    ExpectRejected(Move("surrender", eve), 403);
    ExpectRepeatable(Move("surrender", ann));
    ExpectRejected(Move("surrender", bob), 409);
    // The status depends on who looks: the one who gave up sees a surrender, the winner a plain
    // end.
    EXPECT_EQ(SeenBy(ann).status, Status::SURRENDER);
    EXPECT_EQ(SeenBy(bob).status, Status::END);
    ExpectRejected(Settle("updaterewardstatus", ann), 403);
    ExpectRepeatable(Settle("updaterewardstatus", bob));
}

TEST_F(MatchTest, TheFirstResultOfASlotStands) {
    Start();
    ExpectRejected(Result(eve, 1, 0, 0), 403);
    for (const Request& request :
         {Result(bob, 0, 0, 0), Result(bob, 7, 0, 0), Result(bob, 1, -1, 0), Result(bob, 1, 0, 101)}) {
        ExpectRejected(request, 400);
    }
    ExpectRepeatable(Result(bob, 1, 40, 3));
    // A second result for the slot is answered like the first, so that a game can stop sending it,
    // but the 40 points and 3 lost life stay.
    EXPECT_EQ(Ask(Result(bob, 1, 900, 0)), terms.uid);
    EXPECT_EQ(SeenBy(ann).result(1, Side::P2), (Challenge::Result{Challenge::ChallengeLevelStatus::DONE, 40, 3}));
}

TEST_F(MatchTest, TheHigherScoreWinsThenLessLifeLostThenTheInviter) {
    // Bob's score and lost life are set against Ann's 10 and 5 in each slot. With 11 he wins
    // despite losing more life, with 10 and 4 by the life, and at 10 and 5 the full tie goes to
    // Ann as the inviter.
    for (const auto& [score, lostLife, winner] :
         {std::tuple{11, 9, "BOB"}, {9, 0, "ANN"}, {10, 4, "BOB"}, {10, 6, "ANN"}, {10, 5, "ANN"}}) {
        Start();
        for (int slot = 1; slot <= 6; ++slot) {
            Ask(Result(ann, slot, 10, 5));
            // Holds in the sixth round too, as Bob's last result is still missing then.
            EXPECT_EQ(SeenBy(ann).status, Status::RUNNING);
            Ask(Result(bob, slot, score, lostLife));
        }
        EXPECT_EQ(SeenBy(ann).status, Status::END);
        EXPECT_EQ(SeenBy(ann).playerWonUid, winner) << score << ", " << lostLife;
    }
}

TEST_F(MatchTest, AChallengeThatRunsOutWithNothingPlayedGoesToTheInviter) {
    Start();
    now += 24h;
    const Challenge seen = SeenBy(bob);
    EXPECT_EQ(std::tie(seen.status, seen.playerWonUid), std::tuple(Status::END, "ANN"));
}

TEST_F(MatchTest, SpentLifeEndsItOnceTheEarlierResultsHaveArrived) {
    Start();
    Ask(Result(ann, 1, 10, 100));
    Ask(Result(bob, 2, 0, 100));
    // Both have lost 100, the most that a result may report, but Bob's slot 1 is still open. Its
    // 20 points then beat Ann's 10, and the match ends with the later slots unplayed.
    EXPECT_EQ(SeenBy(ann).status, Status::RUNNING);
    Ask(Result(bob, 1, 20, 0));
    EXPECT_EQ(SeenBy(ann).playerWonUid, "BOB");
}

TEST_F(MatchTest, WhenTimeRunsOutTheLeaderWinsAndLateResultsChangeNothing) {
    Start();
    // The last millisecond in which a result counts; at 24 hours exactly the time is up.
    now += 24h - 1ms;
    Ask(Result(bob, 1, 20, 0));
    now += 1ms;
    // The late result gets the usual answer but is not recorded, so Ann's 900 cannot overtake
    // Bob's 20.
    EXPECT_EQ(Ask(Result(ann, 1, 900, 0)), terms.uid);
    EXPECT_EQ(RunningCount(), "0");
    EXPECT_EQ(SeenBy(ann).playerWonUid, "BOB");
    EXPECT_FALSE(SeenBy(ann).result(1, Side::P1).done());
}

}  // namespace
}  // namespace Backend
