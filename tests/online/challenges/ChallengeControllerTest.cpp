/*
 * Plays the challenge screen through its widgets: a test shows a challenge record, taps, slides or
 * types as a player would, and reads back labels, tiles, the balance and the requests that reached
 * the scripted server. The fixture condenses the screen into two strings, the tile letters and the
 * name of the next step, so that a whole state compares at once. Replies are scripted before the
 * tap or key press that sends the request. Ann is the local player, and the side handed to the
 * record builders decides whether she invites or is invited. The arithmetic behind the stake
 * slider is tested without a screen.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "online/OnlineGame.h"
#include "online/challenges/Stake.h"

namespace Garvek {
namespace {

using namespace std::chrono_literals;

class ChallengeScreen : public OnlineGame {
protected:
    /// One letter a slot: Locked, Play, Add, the Opponent's, Chosen, Results.
    std::string Tiles() {
        std::string letters;
        for (SceneObject* tile : Find("Slots/Content").children()) {
            const std::string& name = tile->name;
            // Two kinds of tile share this name. The one with a remove button is a choice that can
            // still be undone, the other shows results.
            if (name.starts_with("Completed"))
                letters += tile->FindChild("ButtonRemove") ? 'C' : 'R';
            else
                letters += name.starts_with("AddMapP2") ? 'O' : name.front();
        }
        return letters;
    }

    // Joins the names of the active children, so two steps shown at once give a longer text that
    // matches no expected one, and none gives an empty text.
    std::string NextStep() {
        std::string shown;
        for (SceneObject* child : Find("Right_ButtonContent").children())
            shown += child->activeSelf() ? child->name : "";
        return shown;
    }

    void SlideTo(float position) { Find("SliderContent").GetComponentInChildren<Slider>()->SetValue(position); }

    // Level 0 marks a slot without a choice. Slots 1, 3 and 5 are the invitee's, so this is an
    // invitation as the inviter sends it, with the same amount for bid and stake.
    static Challenge Unanswered(Side ann, int bid = 300) {
        Challenge challenge = Between(ann, Status::WAITING, bid, bid);
        for (const int slot : {1, 3, 5}) challenge.slot(slot).level = 0;
        return challenge;
    }

    // Gives P2, who is Ann here, one finished result of 50 points for each entry of lostLife.
    static Challenge Played(Status status, std::vector<int> lostLife) {
        Challenge challenge = Between(Side::P2, status);
        for (int slot = 0; const int lost : lostLife) {
            // Slots count from 1, so the number is raised before it is used: {40, 59} fills slots
            // 1 and 2 and leaves the other four unplayed.
            challenge.result(++slot, Side::P2) = {Challenge::ChallengeLevelStatus::DONE, 50, lost};
        }
        return challenge;
    }
};

TEST(Stake, EveryStakeComesBackFromTheSliderAsItWentIn) {
    // Amounts are rounded to the nearest whole: 456.7 becomes 457, and 114.175 becomes 114.
    EXPECT_EQ(Stake::AmountAt(0.4567f, 1000), 457);
    EXPECT_EQ(Stake::AmountAt(0.4567f, 250), 114);
    // A maximum of 0 is included, where the position cannot be found by plain division. A stake
    // that came back off by one would change a bid just by opening the slider.
    for (int maximum = 0; maximum <= 1000; ++maximum) {
        for (int stake = 0; stake <= maximum; ++stake) {
            ASSERT_EQ(Stake::AmountAt(Stake::PositionOf(stake, maximum), maximum), stake) << "of " << maximum;
        }
    }
}

TEST_F(ChallengeScreen, TilesAndTheNextStepFollowTheRecord) {
    // Without a winner's id that is Ann's, an ended challenge counts as lost, as the case with no
    // results shows.
    Challenge won = Played(Status::END, {1});
    won.playerWonUid = "ANN";
    // Lives decide when a run is over. Losses of 40 and 59 leave one of 100, so slot 3 is still
    // offered, while 40, 35 and 25 use them up and turn every tile to results although three slots
    // are unplayed and the status is still running.
    const std::vector<std::tuple<Challenge, std::string, std::string>> cases{
        {{}, "OAOAOA", "Text_PleaseAddPlayer"},
        {{.player2Uid = "BOB", .player2Name = "Bob"}, "OAOAOA", "Text_PleaseSelectLevel"},
        {Unanswered(Side::P1), "OLOLOL", "Button_Cancel"},
        {Unanswered(Side::P2), "ALALAL", "Content_Refuse"},
        {Between(Side::P2, Status::WAITING), "CLCLCL", "Button_Accept"},
        {Between(Side::P2, Status::REFUSE), "LLLLLL", "Text_ChallengeRefused"},
        {Played(Status::RUNNING, {}), "PLLLLL", "Button_Surrender"},
        {Played(Status::RUNNING, {40, 59}), "RRPLLL", "Button_Surrender"},
        {Played(Status::RUNNING, {40, 35, 25}), "RRRRRR", "Button_Surrender"},
        {Played(Status::END, {}), "RRRRRR", "Text_ChallengeLost"},
        {won, "RRRRRR", "Text_ChallengeWon"},
    };
    for (const auto& [challenge, tiles, step] : cases) {
        Show(challenge);
        EXPECT_EQ(std::pair(Tiles(), NextStep()), std::pair(tiles, step));
        // The long id is what requests name Ann's account by, so it must not appear as her visible
        // id.
        EXPECT_NE(TextOf("Player1UID"), "long-ann");
    }
    // The last case is still on the screen: one life lost of 100.
    EXPECT_EQ(TextOf("LeftContent_ActiveChallenge/HeartBoxPlayer2"), "99/100");
}

// The backend lets a name be empty: an opponent is one with an id, shown with the name that the backend has, however
// the screen was reached.
TEST_F(ChallengeScreen, AnOpponentWithAnEmptyNameIsShownAsOne) {
    const PlayerDTO nameless{.level = 9, .playerUid = "BOB"};
    Challenge invitation = Unanswered(Side::P2), composed = Between(Side::P1, Status::CREATING);
    invitation.player2Name = composed.player2Name = "";
    // Differs from the composed challenge just in the missing id, which shows that the id and not
    // the name decides whether there is an opponent.
    Challenge alone = composed;
    alone.player2Uid = "";
    const std::vector<std::tuple<const char*, std::function<void()>, std::string, std::string>> cases{
        {"a leaderboard row",
         [&] {
             store().SetString("leaderboardJson", ToJson(std::vector{nameless}));
             Open("06_Leaderboards");
             Tap("ButtonChallenge");
         },
         "BOB", "Text_PleaseSelectLevel"},
        {"a search result",
         [&] {
             Show({});
             Tap("ButtonAddPlayer2");
             Tap("SearchInput");
             // Has to be in place before the key press, which sends the search.
             Answer({{"search=b", ToJson(std::vector{nameless})}});
             Type("b");
             AwaitShown("SearchResultClone");
             Tap("SearchResultClone");
             Tap("PopUp_Name/ButtonOK");
             // Closing the stake pop-up without an answer keeps the opponent who was just chosen.
             Tap("PopUp_ChallengeAmount/ButtonClose");
         },
         "BOB", "Text_PleaseSelectLevel"},
        {"levels chosen for a nameless opponent", [&] { Show(composed); }, "BOB", "Button_SendInvitation"},
        {"an invitation to a nameless player", [&] { Show(invitation); }, "ANN", "Content_Refuse"},
        {"levels chosen for no one yet", [&] { Show(alone); }, "", "Text_PleaseAddPlayer"},
    };
    for (const auto& [reached, open, opponent, step] : cases) {
        open();
        const bool chosen = !opponent.empty();
        EXPECT_EQ(IsShown("ContentPlayer2"), chosen) << reached;
        EXPECT_EQ(IsShown("ContentPlayer2_AddButton"), !chosen) << reached;
        EXPECT_EQ(TextOf("ContentPlayer2/Player2UID"), opponent) << reached;
        EXPECT_EQ(TextOf("ContentPlayer2/Player2Name"), "") << reached;
        EXPECT_EQ(NextStep(), step) << reached;
        for (SceneObject* tile : Find("Slots/Content").children()) {
            // Not every tile has this label. Where it exists, the placeholder stands for a missing
            // opponent, while a nameless one gets an empty text.
            if (SceneObject* name = tile->FindDescendant("TextPlayerName2")) {
                EXPECT_EQ(name->GetComponentInChildren<Label>()->text(), chosen ? "" : "PLAYER 2") << reached;
            }
        }
    }

    Answer({{"refuseChallenge", U}});
    Show(invitation);
    Tap("ButtonRefuse");
    Tap("PopUp_Refuse/ButtonYes");
    AwaitScene("00_Challenge_Home");
    EXPECT_EQ(RequestsTo("refuseChallenge").size(), 1);
}

TEST_F(ChallengeScreen, ARemovedLevelLeavesAnAddTileInItsPlace) {
    Show(Between(Side::P2, Status::WAITING));
    // Children count from 0, so this is slot 3, and CLCLCL becomes CLALCL. With a level missing
    // the challenge can no longer be accepted, and the step falls back to refusing.
    Click(PointOn(*Find("Slots/Content").GetChild(2)->FindChild("ButtonRemove")));
    RunFrames();
    EXPECT_EQ(std::pair(Tiles(), NextStep()), std::pair(std::string{"CLALCL"}, std::string{"Content_Refuse"}));
    // Ann is the second player in the record, yet her tile names her in the first player's place.
    EXPECT_EQ(TextOf("AddMapP1Clone/TextPlayerName1"), "Ann");
}

TEST_F(ChallengeScreen, TheInviteesSliderEndsAtTheBidAndTheBalanceLimitsTheStake) {
    // A bid of 0 leaves the slider no range at all, and the amount still has to read 0.
    Show(Unanswered(Side::P2, 0));
    EXPECT_EQ(TextOf("SliderDiamondAmount"), "0");

    // The bid of 500 sets the end of the slider even though Ann has 250. Her first OK is turned
    // down for lack of diamonds. Half way is a stake of 250, exactly her balance, which is
    // accepted.
    store().SetInt("Diamond", 250);
    Show(Unanswered(Side::P2, 500));
    Tap("ButtonDiamondsAmount");
    EXPECT_EQ(TextOf("EndSliderValue") + ' ' + TextOf("MiddleSliderValue"), "500 250");
    Tap("PopUp_ChallengeAmount/ButtonOK");
    Tap("NotEnougDiamonds/ButtonOK");
    SlideTo(0.5f);
    Tap("PopUp_ChallengeAmount/ButtonOK");
    EXPECT_EQ(TextOf("DiamondsAmount"), "250");
    // Ann's lower stake must not overwrite what the inviter bid.
    EXPECT_EQ(current().player1FirstDiamondBid, 500);
}

TEST_F(ChallengeScreen, ASecondPressWhileARequestIsUnderWayIsIgnored) {
    const std::string running = ToJson(Between(Side::P2, Status::RUNNING));
    // The balance carries over from one pass to the next: cancelling returns 300 to the 1000, and
    // accepting then takes 300 from the 1300.
    for (const auto& [ann, opener, button, reply, balance] :
         {std::tuple{Side::P1, "ButtonCancelChallenge", "PopUp_Cancel/ButtonYes", U, 1300},
          {Side::P2, "Button_Accept", "PopUp_ChallengeAmount/ButtonOK", running.c_str(), 1000}}) {
        // The delay of 0.4 seconds keeps the request under way while both clicks land.
        backend.SetScript([body = std::string{reply}](const auto&) { return FakeHttpServer::Reply{200, body, 0.4}; });
        Show(Between(ann, Status::WAITING));
        Tap(opener);
        // Looked up once, before the first click, so that the second press hits the same place
        // whatever the screen shows by then.
        const Vec2 point = PointOn(button);
        Click(point);
        Click(point);
        Await("the booking", [&, expected = balance] { return diamonds() == expected; });
        // Gives a second booking or request the frames to show itself before the counts below.
        RunFrames(2);
    }
    EXPECT_EQ(RequestsTo("cancelChallenge").size(), 1);
    EXPECT_EQ(RequestsTo("acceptChallenge").size(), 1);
}

TEST_F(ChallengeScreen, AnInvitationWithoutAChallengeUidCostsNothingAndCanBeSentAgain) {
    const std::string uid = "0123456789abcdef0123456789abcdef";
    Show(Between(Side::P1, Status::CREATING));
    // Each reply comes close to a uid but is not exactly 32 lower-case hex digits: it is quoted,
    // ends in a line break, has 31 or 33 digits, is partly upper case or holds a g. Taking one
    // would book a stake for a challenge that cannot be named later.
    for (const std::string& reply :
         std::vector<std::string>{"", "U", "<html>", "{}", '"' + uid + '"', uid + '\n', uid.substr(1), uid + '0',
                                  "0123456789ABCDEF" + uid.substr(16), "g" + uid.substr(1)}) {
        Answer({{"invite", reply}});
        Tap("Button_SendInvitation");
        AwaitShown("PopUp_Error");
        EXPECT_EQ(diamonds(), 1000) << reply;
        Tap("PopUp_Error/ButtonOK");
    }

    Answer({{"invite", uid}});
    Tap("Button_SendInvitation");
    AwaitShown("PopUp_RequestSent");
    EXPECT_EQ(TextOf("DiamondBox"), "700");
}

TEST_F(ChallengeScreen, AnUnreadableAcceptReplyIsAFailureAndAGoodOneStartsTheCountdown) {
    Answer({{"accept", "<html>"}});
    Show(Between(Side::P2, Status::WAITING));
    Tap("Button_Accept");
    Tap("PopUp_ChallengeAmount/ButtonOK");
    AwaitShown("PopUp_Error");
    EXPECT_EQ(diamonds(), 1000);

    // The record in the reply sets the price: the agreed stake of 120 is taken, not the bid of
    // 300, which leaves 880.
    Answer({{"accept", ToJson(Between(Side::P2, Status::RUNNING, 300, 120))}});
    // The stake pop-up is still open under the error, so its OK alone repeats the request.
    Tap("PopUp_Error/ButtonOK");
    Tap("PopUp_ChallengeAmount/ButtonOK");
    AwaitShown("Button_Surrender");
    RunFrames();
    EXPECT_EQ(diamonds(), 880);
    // Minutes are cut off, not rounded, so an hour that has just begun to run reads 59 minutes.
    EXPECT_EQ(TextOf("TimeRemaining"), "0h 59min");
    EXPECT_EQ(TextOf("Timeend"), "3/7/2026 1:00 PM");

    // Moves the clock past the end. The time left has to stop at zero, the tiles turn to results
    // and surrendering is no longer offered.
    AdvanceCalendar(1h);
    RunFrames(3);
    EXPECT_EQ(Tiles(), "RRRRRR");
    EXPECT_EQ(TextOf("TimeRemaining"), "0h 0min");
    EXPECT_FALSE(IsShown("ButtonSurrenderSendRequest"));
}

// The backend took the first accept, whose reply was lost, and the challenge was decided before the player asked again.
TEST_F(ChallengeScreen, AnAcceptAnsweredWithTheDecidedChallengeBooksItsStake) {
    Show(Between(Side::P2, Status::WAITING));
    Tap("Button_Accept");
    Tap("PopUp_ChallengeAmount/ButtonOK");
    AwaitShown("PopUp_Error");

    Challenge decided = Played(Status::END, {30});
    // The running state was never seen on this device, so the stake of 120 has to be taken from
    // the decided record: 1000 becomes 880.
    decided.diamond = 120;
    decided.playerWonUid = "BOB";
    Answer({{"acceptChallenge", ToJson(decided)}});
    Tap("PopUp_Error/ButtonOK");
    Tap("PopUp_ChallengeAmount/ButtonOK");
    AwaitShown("Text_ChallengeLost");
    EXPECT_EQ(diamonds(), 880);
    EXPECT_EQ(current().status, Status::END);
}

TEST_F(ChallengeScreen, TheHelpFitsTheStateAndOpensByItselfOnce) {
    // The key remembers that the help has been shown. Without it the next challenge screen opens
    // the help by itself.
    store().DeleteKey("challenge-tutorial-1");
    Show(Unanswered(Side::P2));
    EXPECT_TRUE(IsShown("Canvas_Tutorial_InvitationRecieved"));
    Show(Played(Status::RUNNING, {}));
    Tap("HelpButton");
    Tap("Canvas_Tutorial_Active/ButtonContinue");
    // The rule that the backend decides by, down to its last tie-break.
    EXPECT_THAT(TextOf("Canvas_Tutorial_Active/Sentence"),
                testing::HasSubstr("If that is equal too, even when neither of you has played, the inviter wins."));
    // The first press led to the page with the rule, and this one closes the help.
    Tap("Canvas_Tutorial_Active/ButtonContinue");
    EXPECT_FALSE(IsShown("Canvas_Tutorial_Active"));
}

TEST_F(ChallengeScreen, SearchListsPlayersAndAnyEditDropsTheChoice) {
    Show({});
    Tap("ButtonAddPlayer2");
    Tap("SearchInput");
    Type("x");
    // No reply is scripted for this search, and a failed search must read differently from one
    // that found nobody.
    AwaitShown("PlayerNotFoundText");
    EXPECT_EQ(TextOf("PlayerNotFoundText"), "please check your internet connection");

    // The field still holds the x when y is typed, so the second search asks for xy.
    Answer({{"search=xy", "[]"},
            {"search=e", ToJson(std::vector<PlayerDTO>{{.level = 5, .name = "Eve", .playerUid = "EVE"}})}});
    Type("y");
    AwaitShown("PlayerNotFoundText");
    EXPECT_EQ(TextOf("PlayerNotFoundText"), "No commander found");

    Tap("CancelBTN");
    Tap("SearchInput");
    Type("e");
    AwaitShown("SearchResultClone");
    Tap("SearchResultClone");
    Tap("PopUp_Name/ButtonOK");
    // Eve's level 5 is too low for a challenge, so confirming her is answered by this pop-up and
    // the record stays without an opponent.
    Tap("PopUp_OtherPlayerLvL6/ButtonOK");
    EXPECT_EQ(current().player2Name, "");

    Tap("CancelBTN");
    EXPECT_FALSE(IsShown("PopUp_Name/ButtonOK"));
    EXPECT_FALSE(IsShown("CancelBTN"));
    // One search for each typed letter: x, xy and e. Clearing the field sends none.
    EXPECT_EQ(RequestsTo("searchplayer").size(), 3);
}

}  // namespace
}  // namespace Garvek
