/*
 * Checks how players claim a public id, which values an upload may hold, and who appears in the
 * top list and in searches. A first upload only hands out a long id; presenting that id claims the
 * public one and makes the player visible, which `Join` does in one go. Both lists are read
 * through `PublicIds`, which also checks that no long id leaks to others.
 */
#include "server/ApiFixture.h"

namespace Backend {
namespace {

using namespace Garvek;
using namespace Requests;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayersTest : public ApiFixture {
protected:
    std::vector<std::string> PublicIds(const Request& request) {
        std::vector<std::string> ids;
        for (const PlayerDTO& player : FromJsonArray<RootPlayerDTO>(Ask(request)).playerDTOs) {
            EXPECT_EQ(player.uid, "") << "a credential was given away";
            ids.push_back(player.playerUid);
        }
        return ids;
    }

    std::vector<std::string> TopList() { return PublicIds(Get("leaderboard/top250")); }
    std::vector<std::string> Search(const std::string& text) {
        // The asker is left out of the results, so Anna, who joins as "ASKER" below, is not found
        // by "AN".
        return PublicIds(Get("challenges/searchplayer", {{"search", text}, {"playerUid", "ASKER"}}));
    }
};

TEST_F(PlayersTest, APublicIdIsTakenOnceItsLongIdHasBeenPresented) {
    const PlayerDTO fresh{.name = "Ann", .playerUid = "ANN", .writeDiamondBackToMobile = 1};
    // The same player uploads twice, as if the first answer had been lost. The second long id
    // replaces the first, and neither upload alone makes Ann visible.
    const PlayerDTO lost = Upload(fresh), ann = Upload(fresh);
    EXPECT_NE(ann.uid, lost.uid);
    // The game takes a long id only in this form.
    EXPECT_THAT(ann.uid, InIdForm());
    EXPECT_EQ(ann.writeDiamondBackToMobile, 0);
    EXPECT_EQ(StatusOf(Poll(lost)), 403);
    EXPECT_THAT(TopList(), IsEmpty());
    EXPECT_THAT(Search("Ann"), IsEmpty());

    Ask(Poll(ann));
    EXPECT_THAT(TopList(), ElementsAre("ANN"));
    EXPECT_EQ(Upload(ann), ann);
    // Once claimed, "ANN" cannot be uploaded without a long id, with the replaced one, or with
    // that of another player.
    for (const std::string& longId : {std::string{}, lost.uid, Join("Bob", "BOB").uid}) {
        EXPECT_EQ(StatusOf(Requests::Upload({.playerUid = "ANN", .uid = longId})), 403);
    }
}

TEST_F(PlayersTest, ValuesOutOfRangeAreTurnedDown) {
    // One fault per player, beginning with a missing public id.
    for (const PlayerDTO& player : std::vector<PlayerDTO>{{},
                                                          {.score = -1, .playerUid = "A"},
                                                          {.level = 31, .playerUid = "A"},
                                                          {.playerUid = "A", .stars = 361},
                                                          {.name = std::string(101, 'x'), .playerUid = "A"}}) {
        EXPECT_EQ(StatusOf(Requests::Upload(player)), 400) << ToJson(player);
    }
}

TEST_F(PlayersTest, TheTopListHoldsTheBest250WithEarlierPlayersFirstOnATie) {
    PlayerDTO early = Join("", "Z", 0);
    for (int score = 1; score <= 260; ++score) Join("", std::to_string(score), score);
    // Z now ties with "259" and goes first for having joined earlier, despite reaching the score
    // later. With 261 players, the 250th place falls to "12".
    early.score = 259;
    Upload(early);

    const auto top = TopList();
    ASSERT_EQ(top.size(), 250);
    EXPECT_THAT(std::span(top).first(3), ElementsAre("260", "Z", "259"));
    EXPECT_EQ(top.back(), "12");
}

TEST_F(PlayersTest, SearchTakesALiteralPrefixOfTheNameOrPublicIdInAnyCase) {
    Join("Anna", "ASKER");
    Join("Anton", "ZRV1");
    Join("anja", "AN2");
    Join("100%_'ok", "ZRV3");
    Join("Zoë", "X4");
    // "z" finds Zoë by name and two others by public id. As wildcards of SQL, "%" would match
    // everyone and "_n" Anton; taken literally they match nobody.
    const std::map<std::string, std::vector<std::string>> cases{
        {"AN", {"AN2", "ZRV1"}},
        {"z", {"X4", "ZRV1", "ZRV3"}},
        {"zo", {"X4"}},
        {"Zoë", {"X4"}},
        {"100%_'", {"ZRV3"}},
        {"%", {}},
        {"_n", {}},
        {"nton", {}},
    };
    for (const auto& [text, ids] : cases) EXPECT_EQ(Search(text), ids) << text;

    for (int number = 0; number < 25; ++number) Join("Many", "M" + std::to_string(number));
    // All 25 match, but a search returns no more than 20.
    EXPECT_EQ(Search("m").size(), 20);
}

}  // namespace
}  // namespace Backend
