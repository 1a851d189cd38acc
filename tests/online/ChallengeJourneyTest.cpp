/*
 * Plays complete challenges between two players, from invitation to payout, by tapping through the
 * real screens against a running backend. Each request goes to the fake server that the game talks
 * to, which relays it to the real one and may then withhold the reply. The helpers each cover a
 * stretch of the journey and rely on the screen that the one before left open. The tests then
 * compare both balances, which start at 1000, to show that a stake moves once even when requests
 * are repeated.
 */
#include <set>

#include "engine/platform/HttpRequest.h"
#include "online/OnlineGame.h"
#include "server_support/HttpConnection.h"

namespace Garvek {
namespace {

/// Stands in for the first level: two creeps walk to the base, so that it is won with two life lost.
constexpr const char* shortLevel = R"(
region: Winter
map: |
  ........
  =S===B..
  ..##....
routes: {Main: S B}
pace: {gap: 14, coins: 15, score: 20, perkPoints: 1}
waves: [2 Grunt every 0.5]
)";

/// Ann and Bob take turns at two devices, and play each other on the real backend through input alone. The parameter
/// says whether the first reply to each repeatable change is lost after the backend has made it.
class ChallengeJourney : public OnlineGame, public testing::WithParamInterface<bool> {
protected:
    // `server` is a member, so it is already constructed when this body relays the first request.
    // Each player must have a long id before a challenge can name them. Bob's device is the one
    // left in use.
    ChallengeJourney() : OnlineGame({.files = {{"levels/Winter_1.yaml", shortLevel}}}) {
        backend.SetScript([this](const FakeHttpServer::Request& request) { return Relay(request); });
        for (const auto& [name, publicId] : {std::pair{"Ann", "ZRVANN"}, {"Bob", "ZRVBOB"}}) {
            SwitchToDevice(name);
            SeedPlayer(name, publicId);
            Open("06_Leaderboards");
            Await("the long id", [&] { return store().HasKey("uid"); });
            OpenList();
        }
    }
    // The script holds `this`, and the members it uses are destroyed before the base class, so it
    // has to go first.
    ~ChallengeJourney() override { backend.SetScript({}); }

    // The real backend handles the request before its reply may be dropped, so a 502 here means a
    // change made but not confirmed.
    FakeHttpServer::Reply Relay(const FakeHttpServer::Request& request) {
        const auto reply = Backend::HttpConnection(server.port())
                               .Call({request.method, request.target, {}, request.headers.at("API-Key"), request.body});
        const auto isAbout = [&](const char* part) { return Contains(request.target, part); };
        const bool repeatable =
            std::ranges::any_of(std::array{"Challenge", "invite", "surrender", "update", "balance"}, isAbout);
        // Keyed by target and body: the first sending is lost and an identical repeat gets
        // through. A retry with a different body would count as new and be lost as well.
        const bool lost = GetParam() && repeatable && answeredOnce.insert(request.target + request.body).second;
        return lost ? FakeHttpServer::Reply{502} : FakeHttpServer::Reply{static_cast<int>(reply->status), reply->body};
    }

    void AwaitReplies() {
        Await("the replies", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames(2);
    }

    void OpenList() {
        Open("00_Challenge_Home");
        AwaitReplies();
    }

    void OpenTile(const std::string& player, const std::string& tile) {
        SwitchToDevice(player);
        OpenList();
        Tap(tile + "Clone");
    }

    /// Presses a button that sends a request, and presses it again when the reply is lost.
    void Confirm(const std::string& button, const std::function<bool()>& done) {
        Tap(button);
        // The repeat is the same request, so Relay lets its reply pass this time.
        if (GetParam()) {
            AwaitShown("PopUp_Error");
            Tap("PopUp_Error/ButtonOK");
            Tap(button);
        }
        Await(button, done);
    }

    void Leave(const std::string& button, const std::string& popup) {
        Tap(button);
        Confirm(popup + "/ButtonYes", [] { return Scene::Name() == "00_Challenge_Home"; });
    }

    /// Drags the slider's handle towards the stake until the popup shows it.
    void SlideTo(int stake) {
        Vec2 point = PointOn("SliderContent");
        Press(point);
        // Halving the step from 256 down to 0.125 closes in on the stake from either side, over a
        // reach of almost 512. Once the stake shows, the handle stays put.
        for (float step = 256; step > 0.1f; step /= 2) {
            const int shown = std::stoi(TextOf("SliderDiamondAmount"));
            if (shown != stake) MoveTo(point += Vec2(shown < stake ? step : -step, 0));
        }
        // The amount is read again after the release, since letting go must not shift it.
        Release();
        ASSERT_EQ(TextOf("SliderDiamondAmount"), std::to_string(stake));
    }

    void ChooseLevels() {
        // A slot loses its add button once it has a level, so the loop ends when none is left to
        // fill.
        while (IsShown("AddMapP1Clone")) {
            Tap("AddMapP1Clone");
            Tap("LevelSelect_1/RecruitContent");
        }
    }

    void AnnInvitesBob(int bid) {
        SwitchToDevice("Ann");
        OpenList();
        Tap("NewChallenge");
        Tap("ButtonAddPlayer2");
        Tap("SearchInput");
        Type("bo");
        AwaitShown("SearchResultClone");
        Tap("SearchResultClone");
        Tap("PopUp_Name/ButtonOK");
        SlideTo(bid);
        Tap("PopUp_ChallengeAmount/ButtonOK");
        ChooseLevels();
        Confirm("Button_SendInvitation", [&] { return IsShown("PopUp_RequestSent"); });
        Tap("PopUp_RequestSent/ButtonOK");
        // The bid is taken on sending, and only once although a lost reply makes her send it
        // twice.
        EXPECT_EQ(diamonds(), 1000 - bid);
    }

    // The stake may be lower than Ann's bid; the difference is returned to her when her game next
    // loads the list.
    void BobAccepts(int stake) {
        OpenTile("Bob", "NewReceived");
        ChooseLevels();
        Tap("Button_Accept");
        SlideTo(stake);
        Confirm("PopUp_ChallengeAmount/ButtonOK", [&] { return IsShown("PlayMapClone"); });
        EXPECT_EQ(diamonds(), 1000 - stake);
    }

    void Arrive(std::string_view scene) {
        AwaitScene(scene);
        AwaitReplies();
        while (IsShown("Canvas_Tutorial")) Tap("Canvas_Tutorial/ButtonContinue");
    }

    /// From the challenge screen through the choice of towers and items into the next slot's level.
    void EnterLevel() {
        Tap("PlayMapClone");
        Tap("PopUp_ChallengeInfo/ButtonYes");
        Arrive("03_TowerSelect");
        // The first tower has no name to tap by, so it is clicked at its position.
        Click(PointOn(*Find("Towers/Content").GetChild(0)));
        Tap("ButtonNext");

        Arrive("05_AbilityShop");
        for (int page = 0; page < 5 && IsShown("ButtonMore"); ++page) {
            Tap("ButtonMore");
            TestApp::Run(1.5);
        }
        Tap("ButtonNext");
        Arrive("04_SupportSelect");
        Tap("ButtonNext");
        Tap("NonSelected/ButtonPlay");
        AwaitScene("Winter_1");
    }

    void ClickOnceShown(std::string_view button) {
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(RunUntil([&] { return IsShown(button); }, 60)) << button;
        TestApp::Run(1);
        Tap(button);
    }

    // Calls the wave and builds nothing, so every slot ends alike for both players. The final tie
    // rests on this.
    void PlaySlots(int count) {
        for (int slot = 0; slot < count; ++slot) {
            EnterLevel();
            ClickOnceShown("ButtonSpawn");
            ClickOnceShown("ButtonContinue");
            AwaitScene("01_Challenge_Main");
        }
    }

    /// Visits the list often enough for every lost reply to be made up for, and for anything to be paid twice.
    int FinalBalanceOf(const std::string& player) {
        // Leaves this player's list open, which the tests use to look for tiles afterwards.
        SwitchToDevice(player);
        for (int visit = 0; visit < 3; ++visit) OpenList();
        return diamonds();
    }

    Backend::ServerProcess server;
    // Target and body of the requests whose first reply was withheld; stays empty when replies
    // arrive.
    std::set<std::string> answeredOnce;
};

TEST_P(ChallengeJourney, AWholeChallengeMovesTheStakeOnce) {
    AnnInvitesBob(300);
    SwitchToDevice("Bob");
    Open("01_MainMenu");
    Await("the notification", [&] { return !notifications().empty(); });
    EXPECT_EQ(notifications().back().text, "You have a new challenge invitation from Ann");

    BobAccepts(200);
    PlaySlots(6);
    const int bobsScore = current().ScoreTotal(Side::P2);
    EXPECT_GT(bobsScore, 0);
    EXPECT_EQ(FinalBalanceOf("Bob"), 800);

    OpenTile("Ann", "Active");
    // She bid 300 and Bob staked 200, so 100 came back: 1000 - 300 + 100.
    EXPECT_EQ(diamonds(), 800);
    EXPECT_EQ(TextOf("LeftContent_ActiveChallenge/ScoreBoxPlayer2"), std::to_string(bobsScore));
    // Two life lost in each of six levels leaves 88.
    EXPECT_EQ(TextOf("LeftContent_ActiveChallenge/HeartBoxPlayer2"), "88/100");
    PlaySlots(6);

    // The two have played alike, and a tie goes to the inviter.
    EXPECT_EQ(FinalBalanceOf("Ann"), 1200);
    // No level result is still waiting to be confirmed by the backend.
    EXPECT_EQ(store().GetString("challenge-update-keys"), "");
    EXPECT_EQ(FinalBalanceOf("Bob"), 800);
    Tap("LostClone");
    EXPECT_TRUE(IsShown("Text_ChallengeLost"));
}

TEST_P(ChallengeJourney, ALevelLeftEarlyScoresNothingAndSpendsAllLife) {
    AnnInvitesBob(300);
    BobAccepts(300);
    PlaySlots(1);
    EnterLevel();
    ClickOnceShown("ButtonMenu");
    ClickOnceShown("ButtonMainMenu");
    AwaitScene("01_Challenge_Main");
    // Leaving the second slot early forfeits the remaining ones too, so there is nothing left to
    // play.
    EXPECT_FALSE(IsShown("PlayMapClone"));
    EXPECT_EQ(FinalBalanceOf("Bob"), 700);

    // Ann's game ends in the middle of her first level.
    OpenTile("Ann", "Active");
    EnterLevel();
    // Opening the list breaks off her running level. Bob has one finished slot to his credit and
    // she has none, so he takes both stakes: 700 + 600.
    EXPECT_EQ(FinalBalanceOf("Ann"), 700);
    EXPECT_TRUE(IsShown("LostClone"));
    EXPECT_EQ(FinalBalanceOf("Bob"), 1300);
}

TEST_P(ChallengeJourney, ARefusedBidComesBack) {
    // An odd amount, which the slider has to hit exactly.
    AnnInvitesBob(251);
    OpenTile("Bob", "NewReceived");
    Leave("ButtonRefuse", "PopUp_Refuse");
    EXPECT_EQ(FinalBalanceOf("Ann"), 1000);
    EXPECT_TRUE(IsShown("RefusedClone"));
    EXPECT_EQ(FinalBalanceOf("Bob"), 1000);
}

TEST_P(ChallengeJourney, ACancelledBidComesBack) {
    AnnInvitesBob(300);
    OpenTile("Ann", "NewSent");
    Leave("ButtonCancelChallenge", "PopUp_Cancel");
    EXPECT_EQ(FinalBalanceOf("Ann"), 1000);
    EXPECT_EQ(FinalBalanceOf("Bob"), 1000);
    // Counted in Bob's list, which the line above left open.
    EXPECT_EQ(Find("Challenges/Content").childCount(), 1);
}

TEST_P(ChallengeJourney, ASurrenderPaysTheStakeEvenIfTheInviterNeverSawItRun) {
    AnnInvitesBob(300);
    BobAccepts(200);
    Leave("ButtonSurrenderSendRequest", "PopUp_Surrender");
    EXPECT_EQ(FinalBalanceOf("Bob"), 800);
    // Ann has not opened her list since inviting, so the unused 100 of her bid and the 400 at
    // stake both reach her now: 700 + 100 + 400.
    EXPECT_EQ(FinalBalanceOf("Ann"), 1200);
    EXPECT_TRUE(IsShown("WonClone"));
}

// Runs each test twice, with the suffix naming whether first replies are lost.
INSTANTIATE_TEST_SUITE_P(, ChallengeJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "RepliesLost" : "RepliesArrive"; });

}  // namespace
}  // namespace Garvek
