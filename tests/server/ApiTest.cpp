/*
 * Checks what the API does apart from players and matches: refusals, batches, a full database,
 * recurring deals and media files. Single requests go through the helpers of the fixture, while
 * the tests of batches call `Api::Handle` themselves to have several exchanges in one call. Time
 * passes only when a test changes `now`.
 */
#include "server/ApiFixture.h"

namespace Backend {
namespace {

using namespace Garvek;
using namespace Requests;
using namespace std::chrono_literals;
using ApiTest = ApiFixture;

TEST_F(ApiTest, TurnsDownWrongKeysGamesBodiesAndRoutes) {
    // Takes the request by value and changes one field of the copy, so a refusal can be put down
    // to that field.
    const auto with = [](Request request, std::string Request::*field, const std::string& value) {
        request.*field = value;
        return request;
    };
    const Request top = Get("leaderboard/top250"), upload = Requests::Upload({.playerUid = "A"});
    const std::vector<std::pair<Request, int>> cases{
        {top, 200},
        {with(top, &Request::apiKey, ""), 401},
        {with(upload, &Request::apiKey, "guess"), 401},
        {Get("leaderboard/top250", {{"gameId", "other"}}), 400},
        {Requests::Upload({.playerUid = "A", .gameId = "other"}), 400},
        {with(upload, &Request::body, "{"), 400},
        {with(upload, &Request::method, "GET"), 404},
        {Get("players/all"), 404},
        {Poll({.uid = "nobody's"}), 403},
        {List({}), 403},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(StatusOf(request), status) << request.path << ' ' << request.body;
    }
    // The refused uploads must not have left a row behind.
    EXPECT_EQ(database.QueryInt("SELECT count(*) FROM players"), 0);
}

TEST_F(ApiTest, ARejectionUndoesItsOwnChangesAndNoOthersOfItsBatch) {
    const PlayerDTO ann = Upload({.playerUid = "ANN"}), bob = Upload({.playerUid = "BOB"});
    Exchange good{Poll(ann)};
    // The id "1e9" is no plain whole number, which gets the poll refused after Bob has presented
    // his long id.
    Exchange bad{Get("challenges/newinvitation", {{"longPlayerUid", bob.uid}, {"lastInvitationId", "1e9"}})};
    api.Handle(std::array{&good, &bad}, now);

    EXPECT_EQ(bad.reply.status, HttpStatus::BadRequest);
    // Players enter the top list by presenting their long id. Bob's absence therefore shows that
    // his request was undone, and Ann's presence that hers was kept.
    EXPECT_THAT(FromJsonArray<RootPlayerDTO>(Ask(Get("leaderboard/top250"))).playerDTOs,
                testing::ElementsAre(testing::Field(&PlayerDTO::playerUid, "ANN")));
}

TEST_F(ApiTest, OnAFullDiskWhatIsConfirmedIsWhatIsStored) {
    // SQLite refuses to grow the database beyond this many pages, which stands in for a full disk.
    database.QueryInt("PRAGMA max_page_count = 20");
    // Sized up front, because `batch` keeps pointers to the elements and growth could move them.
    std::vector<Exchange> exchanges(500);
    std::vector<Exchange*> batch;
    for (Exchange& exchange : exchanges) {
        exchange.request = Requests::Upload({.name = std::string(100, 'x'), .playerUid = std::to_string(batch.size())});
        batch.push_back(&exchange);
    }
    api.Handle(batch, now);

    const auto confirmed = std::ranges::count(batch, HttpStatus::Ok, [](auto* each) { return each->reply.status; });
    // Makes sure that the limit was reached; with 500 confirmed, the comparison below would prove
    // little.
    EXPECT_LT(confirmed, 500);
    EXPECT_EQ(database.QueryInt("SELECT count(*) FROM players"), confirmed);
}

TEST_F(ApiTest, DailyAndWeeklyPacksRecur) {
    const auto packs = [&] { return FromJsonArray<RootDealPackDTO>(Ask(Get("deals/available"))).dealPackDTOs; };
    const auto wednesday = packs();
    ASSERT_EQ(wednesday.size(), 2);
    // The clock stands at Wednesday 15:00, so the daily pack runs from midnight to midnight and
    // the weekly one from Monday to Monday.
    EXPECT_EQ(wednesday[0].startValue, "2030-01-02T00:00:00Z");
    EXPECT_EQ(wednesday[0].endValue, "2030-01-03T00:00:00Z");
    EXPECT_EQ(wednesday[1].startValue, "2029-12-31T00:00:00Z");
    EXPECT_EQ(wednesday[1].endValue, "2030-01-07T00:00:00Z");

    // The end is exclusive: at that very instant the next daily pack is on offer, while the weekly
    // one stays as it was.
    now = wednesday[0].end().value();
    EXPECT_EQ(packs()[0].end(), now + 24h);
    EXPECT_NE(packs()[0].deals, wednesday[0].deals);
    EXPECT_EQ(packs()[1], wednesday[1]);
}

TEST_F(ApiTest, ServesTheListedMediaWithoutAKeyAndNoOtherFile) {
    const auto videos = FromJsonArray<RootVideo>(Ask(Get("videos/all"))).videos;
    ASSERT_FALSE(videos.empty());
    EXPECT_EQ(videos[0].videoUrl, "https://games.example/api/media/Intro.webm");

    const Reply clip = Send({"GET", "/api/media/Intro.webm"});
    EXPECT_TRUE(clip.file.string().ends_with("content/video/Intro.webm"));
    EXPECT_EQ(clip.contentType, "video/webm");
    // These names climb out of the media folder, give an absolute path, or name no file.
    for (const std::string name : {"../../settings.yaml", "/etc/passwd", ""}) {
        EXPECT_EQ(StatusOf({"GET", "/api/media/" + name}), 404) << name;
    }
}

}  // namespace
}  // namespace Backend
