/*
 * Opens the leaderboard scene over a list put into the store beforehand and checks rows, rank
 * badges, own place and challenge button, then how a row changes once the server answers with a
 * newer list. The list must be stored before the scene opens, since the first test expects rows
 * without scripting a reply.
 */
#include "engine/widgets/Image.h"
#include "online/OnlineGame.h"

namespace Garvek {
namespace {

class Leaderboard : public OnlineGame {
protected:
    void OpenStored(const std::vector<PlayerDTO>& players) {
        store().SetString("leaderboardJson", ToJson(players));
        Open("06_Leaderboards");
    }

    SceneObject& PartOfRow(int index, std::string_view name) {
        return *Find("TopList/Content").GetChild(index)->FindDescendant(name);
    }

    std::string BadgeOf(int index) {
        SceneObject& badge = PartOfRow(index, "RankIcon");
        return badge.activeSelf() ? badge.GetComponent<Image>()->sprite->name : "";
    }
};

TEST_F(Leaderboard, ShowsTheStoredListWithRanksAndTheOwnPlace) {
    OpenStored({{.stars = 342}, {.stars = 252}, {.playerUid = "ANN", .stars = 162}, {.stars = 72}, {.stars = 71}});
    // The last two rows sit on either side of a threshold: 72 stars still earn a badge, 71 earn
    // none, which BadgeOf reports as an empty string.
    for (int index = 0;
         const char* badge : {"DifficultyInsane", "DifficultyLegend", "DifficultySoldier", "DifficultyRecruit", ""}) {
        EXPECT_EQ(BadgeOf(index++), badge);
    }
    // ANN is the player's own uid: it stands at index 2, so place 3, and that row offers no
    // challenge.
    EXPECT_EQ(TextOf("PlayPositionBox/Text"), "3");
    EXPECT_FALSE(PartOfRow(2, "ButtonChallenge").activeSelf());
    AwaitRequests("addv2", 1);
}

TEST_F(Leaderboard, ARefreshedRowShowsAndInvitesItsNewPlayer) {
    const PlayerDTO eve{.level = 5, .name = "Eve", .playerUid = "EVE"},
        bob{.level = 6, .name = "Bob", .playerUid = "BOB", .stars = 72};
    OpenStored({eve, bob});
    AwaitRequests("top250", 2);
    EXPECT_EQ(TextOf("StarRankBox"), "-");
    Tap("ButtonChallenge");
    Tap("PopUp_OtherPlayerLvL6/ButtonOK");

    Answer({{"top250", ToJson(std::vector{bob})}});
    TestApp::Run(10);
    Await("the new list", [&] { return TextOf("PlayerName") == "Bob"; });
    // The reply has one player, yet both row objects remain, the first now refilled.
    EXPECT_EQ(Find("TopList/Content").childCount(), 2);
    EXPECT_EQ(BadgeOf(0), "DifficultyRecruit");

    Tap("ButtonChallenge");
    EXPECT_EQ(Scene::Name(), "01_Challenge_Main");
    EXPECT_EQ(TextOf("Player2UID"), "BOB");
    Open("06_Leaderboards");
    EXPECT_FALSE(ChallengeContainer::instance);
}

}  // namespace
}  // namespace Garvek
