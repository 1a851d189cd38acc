#include <set>

#include "engine/platform/HttpRequest.h"
#include "online/OnlineGame.h"
#include "online/ZorvaneServer.h"
#include "online/notifications/ChallengeNotification.h"
#include "support/SavedValues.h"

namespace Garvek {
namespace {

using Replies = std::vector<std::string>;

/// Ann's long id, in the form that the backend hands out.
constexpr auto annsLongId = "00112233445566778899aabbccddeeff";

/// What any request may get that it did not ask for: a 200 without a body, other JSON, records of the wrong types,
/// and text that is no JSON.
Replies Hostile(const Replies& own) {
    Replies replies{"",
                    "{}",
                    R"({"error":"maintenance","diamond":999})",
                    "null",
                    "true",
                    "12",
                    R"("U")",
                    "[null]",
                    "[1,2]",
                    R"([{"name":7,"uid":7,"id":"7","status":"3"}])",
                    R"({"uid":null,"playerUid":null,"status":null,"diamond":null})",
                    "<html><body>502 Bad Gateway</body></html>",
                    "[1,]",
                    R"({"uid":"U")",
                    "[",
                    R"({"uid" "U"})",
                    "['U']",
                    "[NaN]",
                    "[] x",
                    R"(["\u12"])",
                    "[01]",
                    "[-]",
                    "[\"\t\"]",
                    std::string(100'000, '[')};
    replies.insert(replies.end(), own.begin(), own.end());
    return replies;
}

class BadReplies : public OnlineGame {
protected:
    /// One request: the part of its address that gets the hostile reply, the answers that lead up to it, how the game
    /// is made to send it, replies that would pass for it at a glance, and what the screen shows for a failure.
    struct Row {
        std::string path;
        std::map<std::string, std::string> answers;
        std::function<void()> ask;
        Replies own;
        std::string failure;
    };

    using Values = std::map<std::string, std::string>;
    static constexpr auto onScreen = "(the challenge on screen)";

    /// The store as another program reads save.db, and the challenge that the screens hold.
    Values Snapshot() {
        store().Flush();
        auto values = SavedValues(dataFolder());
        const ChallengeContainer* container = ChallengeContainer::instance;
        values[onScreen] = container ? "record " + ToJson(container->challenge) : "none";
        return values;
    }

    /// Puts back what a reply changed, so that the next is judged on its own.
    void Restore(const Values& before, const Values& after) {
        for (const auto& [key, value] : after)
            if (!before.contains(key)) store().DeleteKey(key);
        for (const auto& [key, value] : before) {
            const auto [type, text] = std::pair(value.substr(0, value.find(' ')), value.substr(value.find(' ') + 1));
            if (key == onScreen && ChallengeContainer::instance)
                current() = FromJson<Challenge>(text).value_or(Challenge{});
            else if (type == "int")
                store().SetInt(key, std::stoi(text));
            else if (type == "float")
                store().SetFloat(key, std::stof(text));
            else if (type == "text")
                store().SetString(key, text);
        }
    }

    /// What differs, key by key.
    static std::string Changes(const Values& before, const Values& after) {
        std::string changes;
        std::set<std::string> keys;
        for (const auto& values : {before, after})
            for (const auto& [key, value] : values) keys.insert(key);
        for (const std::string& key : keys) {
            const auto was = before.find(key), is = after.find(key);
            const std::string from = was == before.end() ? "(none)" : was->second;
            const std::string to = is == after.end() ? "(none)" : is->second;
            if (from != to) changes += fmt::format("\n  {}: {} -> {}", key, from, to);
        }
        return changes;
    }

    /// Runs `ask` and waits until the game has taken every reply that it brought.
    void Provoke(const Row& row) {
        const size_t before = RequestsTo(row.path).size();
        row.ask();
        AwaitRequests(row.path, before + 1);
        Await("every reply", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames(3);
    }

    void OnScreen(const Challenge& challenge, std::string_view opener, std::string_view confirm) {
        Show(challenge);
        Tap(opener);
        Tap(confirm);
    }

    /// Sets a challenge level's result aside, as a level end does before it is confirmed.
    void Pending(const std::string& uid) {
        const std::string key = "challenge-" + uid + "-level-1-pName-P2";
        store().SetString(key, ToJson(ChallengeUpdateDTO{Backend::ServerProcess::gameId, uid, "long-ann", 1, 50, 10}));
        store().SetString("challenge-update-keys", store().GetString("challenge-update-keys") + ':' + key);
    }

    static Challenge WonByAnn() {
        Challenge won = Between(Side::P2, Status::END, 300, 150);
        won.playerWonUid = "ANN";
        return won;
    }
};

TEST_F(BadReplies, AReplyThatIsNotWhatWasAskedForChangesNoSavedValueNoDiamondAndNoRecord) {
    store().SetInt("IsDirty", 1);
    store().SetInt("Score", 40);
    store().SetInt("lastInvitationId", 5);
    store().SetString("leaderboardJson", ToJson(std::vector<PlayerDTO>{{.score = 9, .level = 6, .playerUid = "BOB"}}));
    store().SetString("dealsJson", ToJson(std::vector<DealPackDTO>{{"Pack", "", "2026-03-09T15:04:30Z", {}}}));
    store().SetInt("store-tutorial-1", 1);
    Pending(U);

    const std::string flags = R"("writeScoreBackToMobile":1,"writeDiamondBackToMobile":1)";
    const std::string uid = "0123456789abcdef0123456789abcdef";
    Challenge other = Between(Side::P2, Status::RUNNING);
    other.uid = uid;
    Challenge eves = Between(Side::P2, Status::RUNNING);
    eves.player2Uid = "EVE";
    Challenge fromEve = Between(Side::P2, Status::RUNNING);
    fromEve.player1Uid = "EVE";
    Challenge fromNobody = fromEve;
    fromNobody.player1Uid = "";
    Challenge overBid = Between(Side::P2, Status::RUNNING, 300, 301);
    const Challenge invitation = Between(Side::P2, Status::WAITING);
    Challenge unanswered = invitation;
    for (const int slot : {1, 3, 5}) unanswered.slot(slot).level = 0;
    const auto numbered = [](Challenge challenge) {
        challenge.id = 99;
        return challenge;
    };
    Challenge eveInvited = numbered(invitation);
    eveInvited.player2Uid = "EVE";
    Challenge noUid = WonByAnn();
    noUid.uid = "";
    Challenge strangers = WonByAnn();
    strangers.uid = uid;
    strangers.player1Uid = "EVE";
    strangers.player2Uid = "CAT";
    const auto list = [](const Challenge& challenge) { return ToJson(std::vector{challenge}); };
    const std::string running = ToJson(Between(Side::P2, Status::RUNNING));
    // Replies that a confirmation could be taken for: another uid, and the challenge's own as a careless check sees it.
    const std::string ownUid = U;
    std::string shouted = ownUid;
    for (char& c : shouted) c = static_cast<char>(std::toupper(c));
    const Replies notTheUid{uid, shouted, ownUid + '\n', ' ' + ownUid, fmt::format(R"({{"uid":"{}"}})", ownUid)};
    Replies notTheUidNorARecord = notTheUid;
    notTheUidNorARecord.push_back(running);

    const std::vector<Row> rows{
        {"player/addv2",
         {},
         [&] { CreateObject("Uploader").AddComponent<ZorvaneServer>().UpdatePlayerInformation(); },
         {R"({"uid":"garbage","playerUid":"ANN"})", R"({"uid":" ","playerUid":"ANN"})",
          R"({"uid":"0123456789ABCDEF0123456789abcdef","playerUid":"ANN"})",
          fmt::format(R"({{"uid":"{} ","playerUid":"ANN"}})", uid),
          fmt::format(R"({{"uid":"{}","playerUid":"EVE",{}}})", uid, flags), "{" + flags + "}",
          fmt::format(R"({{"uid":"{}",{}}})", uid, flags)}},
        {"invite",
         {},
         [&] {
             // The same invitation sent again, as a player does after a failure: the game notes each new one that
             // it sends, before any reply.
             if (Scene::Name() != "01_Challenge_Main") Show(Between(Side::P1, Status::CREATING));
             if (IsShown("PopUp_Error")) Tap("PopUp_Error/ButtonOK");
             Tap("Button_SendInvitation");
         },
         {"U", '"' + uid + '"', uid + '\n', uid.substr(1), "0123456789ABCDEF" + uid.substr(16)},
         "PopUp_Error"},
        {"acceptChallenge",
         {},
         [&] { OnScreen(invitation, "Button_Accept", "PopUp_ChallengeAmount/ButtonOK"); },
         {R"({"diamond":700})", R"({"error":"maintenance","diamond":999})", ToJson(other), ToJson(eves),
          ToJson(fromEve), ToJson(fromNobody), ToJson(overBid), ToJson(invitation),
          running.substr(0, running.size() - 1), "[" + running + "]",
          fmt::format(R"({{"uid":"{}","status":3,"player2Uid":"ANN","diamond":"300"}})", ownUid)},
         "PopUp_Error"},
        {"refuseChallenge",
         {},
         [&] { OnScreen(unanswered, "ButtonRefuse", "PopUp_Refuse/ButtonYes"); },
         notTheUidNorARecord,
         "PopUp_Error"},
        {"cancelChallenge",
         {},
         [&] { OnScreen(Between(Side::P1, Status::WAITING), "ButtonCancelChallenge", "PopUp_Cancel/ButtonYes"); },
         notTheUid,
         "PopUp_Error"},
        {"surrender",
         {},
         [&] {
             OnScreen(Between(Side::P1, Status::RUNNING), "ButtonSurrenderSendRequest", "PopUp_Surrender/ButtonYes");
         },
         notTheUid,
         "PopUp_Error"},
        {"challenges/update", {{"challenges/all", "[]"}}, [&] { Open("00_Challenge_Home"); }, notTheUid},
        {"updaterewardstatus", {{"challenges/all", list(WonByAnn())}}, [&] { Open("00_Challenge_Home"); }, notTheUid},
        {"balancefirstbid",
         {{"challenges/all", list(Between(Side::P1, Status::RUNNING, 300, 200))}},
         [&] { Open("00_Challenge_Home"); },
         notTheUid},
        {"challenges/all", {}, [&] { Open("00_Challenge_Home"); }, {"[{}]", list(noUid), list(strangers)}},
        {"top250",
         {},
         [&] { Open("06_Leaderboards"); },
         {"[{}]", R"([{"name":"Eve","score":9,"level":6}])", R"([{"playerUid":"EVE","score":"9"}])"}},
        {"searchplayer",
         {},
         [&] {
             Show({});
             Tap("ButtonAddPlayer2");
             Tap("SearchInput");
             Type("x");
             AwaitRequests("searchplayer", RequestsTo("searchplayer").size() + 1);
             Await("the search", [] { return HttpRequest::CountUnderWay() == 0; });
             RunFrames(2);
             if (!IsShown("SearchResultClone")) return;
             Tap("SearchResultClone");
             Tap("PopUp_Name/ButtonOK");
         },
         {"[{}]", R"([{"name":"Eve","level":9}])", R"([{"name":"Ann","playerUid":"ANN","level":9}])"}},
        {"deals/available", {}, [&] { Open("05_AbilityShop"); }, {"[{}]", R"([{"name":"Pack","endValue":"soon"}])"}},
        {"videos/all", {}, [&] { Open("09_Videos"); }, {}},
        // Last, since the notifier stays for the rest of the run.
        {"newinvitation",
         {},
         [&] {
             if (ChallengeNotification::instance)
                 TestApp::Run(ChallengeNotification::CHECK_INTERVAL_SECONDS);
             else
                 OpenObjects("- {name: Notifier, ChallengeNotification: {}}");
         },
         {R"([{"id":99}])", list(eveInvited), list(numbered(Between(Side::P1, Status::WAITING))),
          list(numbered(Between(Side::P2, Status::RUNNING))),
          // Its uid not in the backend's form: taken, it would mark every invitation still to come as seen.
          R"([{"id":2147483647,"uid":"N","status":2,"player1Uid":"BOB","player1Name":"Bob","player2Uid":"ANN"}])"}},
        // Before the first upload has gone through, when the game holds no long id: a record that names no inviter is
        // nobody's, not this player's. Last, since it drops the long id.
        {"challenges/all",
         {},
         [&] {
             store().DeleteKey("uid");
             Open("00_Challenge_Home");
         },
         {fmt::format(R"([{{"uid":"{}","status":4,"player1FirstDiamondBid":500}}])", uid),
          fmt::format(R"([{{"uid":"{}","status":3,"diamond":0,"player1FirstDiamondBid":500}}])", uid),
          fmt::format(R"([{{"uid":"{}","player2Uid":"ANN","status":4,"player1FirstDiamondBid":500}}])", uid),
          fmt::format(
              R"([{{"uid":"{}","player1Uid":"","player2Uid":"ANN","status":3,"diamond":0,"player1FirstDiamondBid":500}}])",
              uid)}},
    };

    for (const Row& row : rows) {
        // As a failed request leaves it.
        Answer(row.answers);
        Provoke(row);
        const auto before = Snapshot();
        for (const std::string& reply : Hostile(row.own)) {
            auto answers = row.answers;
            answers[row.path] = reply;
            Answer(answers);
            Provoke(row);
            if (!row.failure.empty()) {
                EXPECT_TRUE(IsShown(row.failure)) << row.path << " got " << reply.substr(0, 200);
            }
            const auto after = Snapshot();
            if (after == before) continue;
            ADD_FAILURE() << row.path << " got " << reply.substr(0, 200) << Changes(before, after);
            Restore(before, after);
        }
    }
    EXPECT_EQ(notifications().size(), 0);
}

}  // namespace
}  // namespace Garvek
