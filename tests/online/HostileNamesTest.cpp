#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "online/OnlineGame.h"

namespace Garvek {
namespace {

/// Within the backend's 100 bytes.
const std::string stackedMarks = [] {
    std::string name = "ก";
    for (int i = 0; i < 32; ++i) name += i % 2 ? "\u0e49" : "\u0e34";
    return name;
}();
const std::string zalgo =
    "Z\u0336\u0337\u0322\u0349\u035d\u0489\u0334a\u0338\u031f\u035d\u0330\u0316\u0346\u0311l\u0335"
    "\u0328\u031b\u0317\u034e\u0352g\u0336\u0331\u0308\u0323\u0353o\u0334\u0330\u0360\u0347";
/// Every kind of character that only steers text, and controls: C0 with the line feed, DEL and C1.
const std::string invisible =
    "\u200b\u200c\u200d\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069\u2060\u2063\u206f\ufeff"
    "\U000e0041\U000e007f\x01\x09\n\x7f\xc2\x85\xc2\x9f";

/// Every place that shows a player's name, each showing `name` as the backend sends it or as the player typed it, as
/// the first player and as the second wherever a screen shows both.
class HostileNames : public OnlineGame {
protected:
    struct Place {
        const char* screen;
        void (HostileNames::*show)(const std::string& name);
        /// The labels, each the first of that path, that must show the name.
        std::array<const char*, 2> labels;
        /// A field shows its hint while it holds no text, and the settings make up a name for none, so neither shows
        /// an empty name as nothing.
        bool fillsEmpty;
    };

    void Leaderboard(const std::string& name) {
        const std::vector<PlayerDTO> players{{.score = 9, .level = 9, .name = "Cid", .playerUid = "CID", .stars = 300},
                                             {.score = 8, .level = 9, .name = name, .playerUid = "BOB", .stars = 200},
                                             {.score = 7, .level = 9, .name = "Dee", .playerUid = "DEE", .stars = 100}};
        store().SetString("leaderboardJson", ToJson(players));
        Open("06_Leaderboards");
    }

    /// Bob, under that name, is on the side of the challenge that Ann is not.
    static Challenge WithBob(Side ann, Status status, const std::string& name) {
        Challenge challenge = Between(ann, status);
        (ann == Side::P1 ? challenge.player2Name : challenge.player1Name) = name;
        return challenge;
    }

    void ListTile(Side ann, const std::string& name) {
        Answer({{"challenges/all", ToJson(std::vector{WithBob(ann, Status::WAITING, name)})}});
        Open("00_Challenge_Home");
        AwaitShown("PlayerName");
    }
    void InvitationReceived(const std::string& name) { ListTile(Side::P2, name); }
    void InvitationSent(const std::string& name) { ListTile(Side::P1, name); }

    /// Every slot holds a level, so that each tile shows both names.
    void ChallengeFromBob(const std::string& name) { Show(WithBob(Side::P2, Status::WAITING, name)); }
    void ChallengeToBob(const std::string& name) { Show(WithBob(Side::P1, Status::CREATING, name)); }

    /// Ann, under that name, has levels still to choose.
    void OwnChoiceAsInviter(const std::string& name) {
        store().SetString("User", name);
        Show({.player2Uid = "BOB", .player2Name = "Bob"});
    }
    void OwnChoiceAsInvitee(const std::string& name) {
        Challenge challenge = Between(Side::P2, Status::WAITING);
        challenge.player2Name = name;
        for (const int slot : {1, 3, 5}) challenge.slot(slot).level = 0;
        Show(challenge);
    }

    void SearchList(const std::string& name) {
        Show({});
        Tap("ButtonAddPlayer2");
        Tap("SearchInput");
        Answer({{"search=b", ToJson(std::vector<PlayerDTO>{{.level = 9, .name = name, .playerUid = "BOB"}})}});
        Type("b");
        AwaitShown("SearchResultClone");
        PressKey(Key::Escape);
    }

    void SearchChoice(const std::string& name) {
        SearchList(name);
        Tap("SearchResultClone");
    }

    void Settings(const std::string& name) {
        store().SetString("User", name);
        Open("08_Settings");
    }

    static constexpr Place places[] = {
        {"leaderboard", &HostileNames::Leaderboard, {"SilverClone/PlayerName"}, false},
        {"invitation received", &HostileNames::InvitationReceived, {"NewReceivedClone/PlayerName"}, false},
        {"invitation sent", &HostileNames::InvitationSent, {"NewSentClone/PlayerName"}, false},
        {"challenge from Bob",
         &HostileNames::ChallengeFromBob,
         {"PlayersContent_Invitation/Player1Name", "CompletedMapClone/TextPlayerName1"},
         false},
        {"challenge to Bob",
         &HostileNames::ChallengeToBob,
         {"PlayersContent_Invitation/Player2Name", "CompletedMapClone/TextPlayerName2"},
         false},
        {"own levels to choose as inviter",
         &HostileNames::OwnChoiceAsInviter,
         {"PlayersContent_Invitation/Player1Name", "AddMapP1Clone/TextPlayerName1"},
         false},
        {"own levels to choose as invitee",
         &HostileNames::OwnChoiceAsInvitee,
         {"PlayersContent_Invitation/Player2Name", "AddMapP1Clone/TextPlayerName1"},
         false},
        {"search list", &HostileNames::SearchList, {"AutoCompletePlayerName"}, false},
        {"search field", &HostileNames::SearchChoice, {}, true},
        {"settings", &HostileNames::Settings, {"User"}, true},
    };

    /// The screen as it looks a while after it opened, when nothing moves any more, and where the labels that show
    /// the name stand on it.
    std::pair<Bitmap, std::vector<Box>> Look(const Place& place, const std::string& name) {
        const double opened = Time::RealNow();
        (this->*place.show)(name);
        RunUntil([&] { return Time::RealNow() >= opened + 3; });
        std::vector<Box> boxes;
        for (const Label* label : Scene::FindComponents<Label>()) {
            if (label->text() != name || !label->object().activeInHierarchy()) continue;
            const Rect& rect = *Rect::Of(label->object());
            const Vec2 low(rect.WorldCorner(0)), high(rect.WorldCorner(2));
            boxes.push_back({glm::min(low, high), glm::max(low, high)});
        }
        return {Screenshot(), boxes};
    }
};

std::vector<std::pair<int, int>> Differences(const Bitmap& one, const Bitmap& other) {
    std::vector<std::pair<int, int>> pixels;
    for (int row = 0; row < one.height; ++row) {
        for (int column = 0; column < one.width; ++column) {
            const auto at = (static_cast<std::size_t>(row) * one.width + column) * 4;
            if (!std::equal(&one.pixels[at], &one.pixels[at] + 4, &other.pixels[at])) pixels.emplace_back(column, row);
        }
    }
    return pixels;
}

// Stacked marks and zalgo draw within the name's own label and nowhere else.
TEST_F(HostileNames, DrawOnlyWithinTheirLabel) {
    for (const Place& place : places) {
        const Bitmap without = Look(place, "").first;
        for (const std::string& name : {stackedMarks, zalgo}) {
            const auto [with, boxes] = Look(place, name);
            ASSERT_FALSE(boxes.empty()) << place.screen;
            for (const char* path : place.labels) {
                if (!path) continue;
                EXPECT_TRUE(IsShown(path) && TextOf(path) == name) << place.screen << ": " << path;
            }
            const auto differences = Differences(without, with);
            EXPECT_FALSE(differences.empty()) << place.screen;
            const auto inside = [&, height = with.height](std::pair<int, int> pixel) {
                const Vec2 point(pixel.first + 0.5f, height - pixel.second - 0.5f);
                return std::ranges::any_of(boxes, [&](const Box& box) { return box.Inset(Vec4(-1)).Contains(point); });
            };
            EXPECT_EQ(std::ranges::count_if(differences, inside), differences.size()) << place.screen << ": " << name;
        }
    }
}

// Characters that only steer text, and controls, leave no mark, around a name or as all of it.
TEST_F(HostileNames, DrawInvisibleCharactersAsNothing) {
    for (const Place& place : places) {
        for (const std::string& shown : {std::string("Bob"), std::string()}) {
            if (shown.empty() && place.fillsEmpty) continue;
            const Bitmap plain = Look(place, shown).first, dressed = Look(place, shown + invisible).first;
            EXPECT_EQ(Differences(plain, dressed).size(), 0) << place.screen << " with '" << shown << "'";
        }
    }
}

// The desktop draws the notification, and a control would break its lines or its markup.
TEST_F(HostileNames, ReachTheNotifierWithoutControls) {
    Challenge invitation{.id = 1,
                         .uid = U,
                         .player1Uid = "BOB",
                         .player1Name = "Bob" + invisible + stackedMarks,
                         .player2Uid = "ANN",
                         .status = Challenge::ChallengeStatus::WAITING};
    Answer({{"newinvitation", ToJson(std::vector{invitation})}});
    OpenObjects("- {name: Notifier, ChallengeNotification: {}}");
    Await("the notification", [&] { return !notifications().empty(); });
    const std::string& text = notifications().front().text;
    EXPECT_THAT(text, testing::StartsWith("You have a new challenge invitation from Bob\u200b"));
    EXPECT_THAT(text, testing::EndsWith(stackedMarks));
    for (const char* control : {"\x01", "\x09", "\n", "\x7f", "\xc2\x85", "\xc2\x9f"})
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(control)));
}

}  // namespace
}  // namespace Garvek
