#include "engine/platform/HttpRequest.h"
#include "online/OnlineGame.h"
#include "online/challenges/Settlement.h"
#include "online/notifications/ChallengeNotification.h"

namespace Garvek {
namespace {

/// Every place that takes a record from the backend for one of Ann's challenges, and records that pass for one at a
/// glance.
class LookAlikeChallenges : public OnlineGame {
protected:
    /// A place: Ann's side in the record that it is given, and whether it took that record for hers.
    struct Place {
        std::string name;
        Side ann;
        std::function<bool(const Challenge&)> takes;
    };

    /// The list pays back a refused invitation of Ann's, and shows it.
    bool ListTakes(Challenge refused) {
        refused.status = Status::REFUSE;
        Answer({{"challenges/all", ToJson(std::vector{refused})}});
        AwaitAll([&] { Open("00_Challenge_Home"); }, "challenges/all");
        return IsShown("RefusedClone") || diamonds() != 1000;
    }

    /// The notifier marks an invitation to Ann as seen, and tells her of it.
    bool NotifierTakes(Challenge invitation) {
        invitation.status = Status::WAITING;
        invitation.id = std::numeric_limits<int>::max();
        Answer({{"newinvitation", ToJson(std::vector{invitation})}});
        const size_t told = notifications().size();
        AwaitAll(
            [&] {
                if (ChallengeNotification::instance)
                    TestApp::Run(ChallengeNotification::CHECK_INTERVAL_SECONDS);
                else
                    OpenObjects("- {name: Notifier, ChallengeNotification: {}}");
            },
            "newinvitation");
        return store().GetInt("lastInvitationId") != 0 || notifications().size() != told;
    }

    /// Ann accepts an invitation that is shown to her, and the reply is the challenge running.
    bool AcceptTakes(Challenge running) {
        running.status = Status::RUNNING;
        Challenge shown = running;
        shown.status = Status::WAITING;
        Answer({{"acceptChallenge", ToJson(running)}});
        Show(shown);
        Tap("Button_Accept");
        AwaitAll([&] { Tap("PopUp_ChallengeAmount/ButtonOK"); }, "acceptChallenge");
        return current().status == Status::RUNNING || diamonds() != 1000;
    }

    /// A list that shows an invitation that Ann's game noted books its stake. The list screen takes none of these
    /// records, so the settlement is given them as they come.
    bool SettlementTakes(Challenge waiting) {
        waiting.status = Status::WAITING;
        Answer({});
        AwaitAll([&] { Open("00_Challenge_Home"); }, "challenges/all");
        store().SetString("unbooked-invitations", ToJson(std::vector{waiting}));
        Settlement::BookListedInvitations({waiting}, false);
        return diamonds() != 1000;
    }

    /// Runs `ask`, and waits until the game has taken every reply that it brought.
    void AwaitAll(const std::function<void()>& ask, std::string_view path) {
        const size_t before = RequestsTo(path).size();
        ask();
        AwaitRequests(path, before + 1);
        Await("every reply", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames(3);
    }

    /// As before any place took a record.
    void Forget(const Challenge& record) {
        store().SetInt("Diamond", 1000);
        for (const std::string key : {"lastInvitationId", "unbooked-invitations", "booked-invitations"})
            store().DeleteKey(key);
        store().DeleteKey("challenge-reward-update-" + record.uid);
    }

    const std::vector<Place> places{
        {"the list", Side::P1, [this](const Challenge& record) { return ListTakes(record); }},
        {"the notifier", Side::P2, [this](const Challenge& record) { return NotifierTakes(record); }},
        {"the accept", Side::P2, [this](const Challenge& record) { return AcceptTakes(record); }},
        {"the settlement", Side::P1, [this](const Challenge& record) { return SettlementTakes(record); }},
    };
};

TEST_F(LookAlikeChallenges, AreTakenForAnnsNowhere) {
    using Spoil = std::function<void(Challenge&, Side ann)>;
    const auto annsId = [](Challenge& record, Side ann) -> std::string& {
        return ann == Side::P1 ? record.player1Uid : record.player2Uid;
    };
    const auto opponentsId = [annsId](Challenge& record, Side ann) -> std::string& {
        return annsId(record, ann == Side::P1 ? Side::P2 : Side::P1);
    };
    const auto uid = [](std::string made) -> Spoil { return [made](Challenge& record, Side) { record.uid = made; }; };
    const std::string own = U;
    const std::vector<std::pair<std::string, Spoil>> lookAlikes{
        {"a uid not in the backend's form", uid("N")},
        {"no uid", uid("")},
        {"its uid in capitals", uid("5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A")},
        {"its uid a digit short", uid(own.substr(1))},
        {"its uid a digit long", uid(own + "5")},
        {"its uid spaced", uid(own + " ")},
        {"its uid with dashes", uid("5a5a5a5a-5a5a-5a5a-5a5a-5a5a5a5a5a5a")},
        {"no opponent", [=](Challenge& record, Side ann) { opponentsId(record, ann).clear(); }},
        {"another player in Ann's place", [=](Challenge& record, Side ann) { annsId(record, ann) = "EVE"; }},
    };

    for (const Place& place : places) {
        const Challenge annsOwn = Between(place.ann, Status::WAITING);
        Forget(annsOwn);
        EXPECT_TRUE(place.takes(annsOwn)) << place.name << " took none of Ann's own";
        for (const auto& [what, spoil] : lookAlikes) {
            Challenge lookAlike = annsOwn;
            spoil(lookAlike, place.ann);
            Forget(lookAlike);
            EXPECT_FALSE(place.takes(lookAlike)) << place.name << " took a record with " << what;
        }
    }
}

}  // namespace
}  // namespace Garvek
