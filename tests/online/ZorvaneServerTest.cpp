/*
 * Drives the HTTP client against a scripted fake server and checks what it sends, which replies it
 * hands on, and which upload replies may change the stored score, diamonds and long id. Most
 * checks go through ReplyTo, which turns a callback-taking routine into a blocking call, and then
 * look at the last recorded request or at the store. One test relays the requests to a real
 * backend process instead. The last test needs no server and checks which addresses the settings
 * loader takes.
 */
#include "online/ZorvaneServer.h"

#include "online/OnlineGame.h"
#include "support/TempFolder.h"

namespace Garvek {
namespace {

using testing::EndsWith;
using testing::UnorderedElementsAre;

class ZorvaneServerTest : public OnlineGame {
protected:
    // An empty optional means that no callback has come yet. That keeps an empty reply, which is
    // how a failed request shows, apart from one that is still awaited.
    std::string ReplyTo(const std::function<Routine(ZorvaneServer::Callback)>& operation) {
        std::optional<std::string> reply;
        client.StartRoutine(operation([&](const std::string& text) { reply = text; }));
        Await("a reply", [&] { return reply.has_value(); });
        return *reply;
    }

    // Needs at least one recorded request. Host and Content-Length are left out because they
    // belong to the transport, so the tests compare just the headers that the client chose.
    std::vector<std::string> HeadersOfLast() const {
        std::vector<std::string> names;
        const auto request = backend.requests().back();
        for (const auto& [name, value] : request.headers) {
            if (name != "Host" && name != "Content-Length") names.push_back(name);
        }
        return names;
    }

    /// Uploads the player, and replies once the upload's reply has been taken.
    static Routine Upload(ZorvaneServer::Callback done) {
        co_await ZorvaneServer::UpdatePlayerInformationRoutine();
        // The routine yields no text of its own, so the empty string just tells ReplyTo that the
        // upload has ended.
        done("");
    }

    ZorvaneServer& client = CreateObject("Client").AddComponent<ZorvaneServer>();
};

TEST_F(ZorvaneServerTest, OnlyA200WithinASecondGivesItsBody) {
    // A 201 with a good body still gives the empty string, and so does the last 200, which is held
    // back for 30 seconds.
    for (const auto& [sent, expected] : std::vector<std::pair<FakeHttpServer::Reply, std::string>>{
             {{200, "[1]"}, "[1]"}, {{201, "[1]"}, ""}, {{404, "gone"}, ""}, {{200, "[1]", 30}, ""}}) {
        backend.SetScript([reply = sent](const auto&) { return reply; });
        EXPECT_EQ(ReplyTo(ZorvaneServer::GetDealsJson), expected) << sent.status;
    }
}

TEST_F(ZorvaneServerTest, RequestsCarryTheirHeadersAndEscapedValues) {
    ReplyTo([](auto callback) { return ZorvaneServer::GetChallengeSearchPlayerJson("a b&c=+", callback); });
    // Unescaped, the & would end the search value and the + could be read as a space.
    EXPECT_THAT(backend.requests().back().target, EndsWith("&playerUid=ANN&search=a%20b%26c%3D%2B"));
    EXPECT_THAT(HeadersOfLast(), UnorderedElementsAre("Accept", "API-Key"));

    for (const auto& [operation, name] : {std::pair{&ZorvaneServer::RefuseChallenge, "refuseChallenge"},
                                          {&ZorvaneServer::AcceptChallenge, "acceptChallenge"}}) {
        ReplyTo([send = operation](auto callback) { return send({}, callback); });
        // The operation was given an empty first argument, so long-ann can come just from the
        // player's own data.
        EXPECT_EQ(backend.requests().back().target, fmt::format("/api/v1/challenges/{}?longPlayerUid=long-ann", name));
        EXPECT_THAT(HeadersOfLast(), UnorderedElementsAre("Content-Type", "API-Key", "Connection"));
    }

    client.UpdatePlayerInformation();
    // This upload was started without a callback, so the test waits for the request to arrive
    // rather than for a reply.
    AwaitRequests("player/addv2", 1);
    EXPECT_THAT(HeadersOfLast(), UnorderedElementsAre("Content-Type", "API-Key"));
    EXPECT_EQ(FromJson<PlayerDTO>(backend.requests().back().body),
              (PlayerDTO{0, 6, 1000, "Ann", "ANN", "CHE", Backend::ServerProcess::gameId, "long-ann", 0, 0, 18}));
}

TEST_F(ZorvaneServerTest, AnUploadTakesOverOnlyWhatThePlayersOwnRecordCarries) {
    const std::string longId = "00112233445566778899aabbccddeeff";
    store().SetInt("IsDirty", 1);
    store().SetInt("Score", 40);
    // Both flags are set in the refused records that carry flags, so such a reply is turned down
    // for whose record it is and not for want of a flag.
    const std::string flagged = R"("writeScoreBackToMobile":1,"writeDiamondBackToMobile":1)";
    // The values go in front of the uid and bring their own trailing comma, so that an empty
    // string still leaves valid JSON.
    const auto own = [&](const std::string& uid, const std::string& values) {
        return fmt::format(R"({{{}"uid":"{}","playerUid":"ANN",{}}})", values, uid, flagged);
    };
    // Refused are replies without a usable uid, records of another player or of none, and ids that
    // are not exactly 32 lower-case hex digits: upper case, a trailing space, 31 digits and 33
    // digits. Nothing is reset between them, as each has to leave the store as it was.
    for (const std::string& reply : std::vector<std::string>{
             R"({"uid":7})", "{}", R"({"error":"maintenance"})", "{" + flagged + "}", own("", ""),
             R"({"uid":"new","playerUid":"EVE",)" + flagged + "}", R"({"uid":"new",)" + flagged + "}",
             own("garbage", ""), own(" ", ""), own("00112233445566778899AABBCCDDEEFF", ""), own(longId + " ", ""),
             own(longId.substr(1), ""), own(longId + "0", "")}) {
        Answer({{"addv2", reply}});
        ReplyTo(Upload);
        EXPECT_EQ(std::tuple(store().GetInt("Score"), diamonds(), store().GetString("uid")),
                  std::tuple(40, 1000, "long-ann"))
            << reply;
        EXPECT_TRUE(store().HasKey("IsDirty")) << reply;
    }

    // A flag asks for a value that the record does not carry: the long id is taken, and nothing is written back.
    for (const std::string values : {"", R"("score":null,"diamond":null,)", R"("score":-1,"diamond":-5,)"}) {
        // The pass before has cleared the mark, so it is set again for each reply.
        store().SetInt("IsDirty", 1);
        Answer({{"addv2", own(longId, values)}});
        ReplyTo(Upload);
        EXPECT_EQ(std::tuple(store().GetInt("Score"), diamonds(), store().GetString("uid")),
                  std::tuple(40, 1000, longId))
            << values;
        EXPECT_FALSE(store().HasKey("IsDirty")) << values;
    }

    store().SetInt("IsDirty", 1);
    // Just the diamond flag is set, so the record's 5 diamonds replace the 1000 while its score of
    // 9 is ignored and 40 stays.
    Answer(
        {{"addv2", ToJson(PlayerDTO{
                       .score = 9, .diamond = 5, .playerUid = "ANN", .uid = longId, .writeDiamondBackToMobile = 1})}});
    ReplyTo(Upload);
    EXPECT_EQ(std::tuple(store().GetInt("Score"), diamonds(), store().GetString("uid")), std::tuple(40, 5, longId));
    EXPECT_FALSE(store().HasKey("IsDirty"));
}

TEST_F(ZorvaneServerTest, AStrayUploadReplyLeavesTheAccountOnTheRealBackend) {
    const Backend::ServerProcess server;
    const auto relay = [&server](const FakeHttpServer::Request& request) { return Relay(server, request); };
    backend.SetScript(relay);
    ReplyTo(Upload);
    const std::string longId = store().GetString("uid");
    // The first upload has to bring a new long id, or the later comparison would hold without
    // proving anything.
    ASSERT_NE(longId, "long-ann");
    // The backend guards an account once its long id has been used.
    ASSERT_EQ(ReplyTo(ZorvaneServer::GetChallengesJson), "[]");

    store().SetInt("IsDirty", 1);
    Answer({{"addv2", R"({"error":"maintenance"})"}});
    ReplyTo(Upload);
    backend.SetScript(relay);
    ReplyTo(Upload);
    EXPECT_EQ(store().GetString("uid"), longId);
    EXPECT_FALSE(store().HasKey("IsDirty"));
    // A refused request would give the empty string, so the empty list shows that the backend
    // still accepts the stored long id.
    EXPECT_EQ(ReplyTo(ZorvaneServer::GetChallengesJson), "[]");
}

TEST(Settings, PlainHttpIsForLoopbackOnly) {
    const TempFolder folder;
    const auto load = [&](const std::string& server) {
        // The other keys are filler. The single quotes make YAML read the colons and brackets of
        // the address as plain text.
        folder.Write("s.yaml", "{SERVER: '" + server + "', GAME_ID: g, API_KEY: k, WEB_PAGE: w, FIRST_SCENE: s}");
        return Settings::Load(folder.path() / "s.yaml").SERVER;
    };
    for (const char* server :
         {"https://a.example/api", "http://127.0.0.1:80/api", "http://localhost/api", "http://[::1]:1/api"}) {
        EXPECT_EQ(load(server), server);
    }
    // These hosts just look like loopback: a longer name that starts with the address, localhost
    // as the user name in front of the real host, and a number that is no valid address. An
    // address without a scheme is refused as well.
    for (const char* server : {"http://a.example/api", "http://127.0.0.1.a.example/api",
                               "http://localhost:1@a.example/api", "http://127.0.0.999/api", "a.example/api", ""}) {
        EXPECT_THROW(load(server), std::runtime_error) << server;
    }
}

}  // namespace
}  // namespace Garvek
