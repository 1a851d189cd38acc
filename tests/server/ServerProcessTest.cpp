/*
 * Runs the real server as a child process and talks to it over loopback sockets. The tests check
 * what survives a kill, what reaches the database files, that listed videos can be downloaded, and
 * that oversized or abandoned requests leave the server answering. Each test starts its own
 * ServerProcess, so no stored state passes between them. BusyPlayer pairs a load loop with a later
 * check: the thread in Play must be joined before ExpectStored reads the same fields, as nothing
 * locks them.
 */
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "server_support/HttpConnection.h"
#include "server_support/Requests.h"
#include "support/ProjectFolder.h"

namespace Backend {
namespace {

using namespace Garvek;
using namespace Requests;

PlayerDTO Join(HttpConnection& connection, const std::string& publicId) {
    const auto player = FromJson<PlayerDTO>(connection.Call(Upload({.level = 6, .playerUid = publicId})).value().body);
    connection.Call(Poll(player.value()));
    return *player;
}

/// A player who invites, and raises their score, until the server is gone, and remembers what it confirmed.
struct BusyPlayer {
    PlayerDTO player;
    std::vector<std::string> invitations;

    void Play(int port, const PlayerDTO& opponent, std::atomic<int>& rounds) {
        HttpConnection connection(port);
        // Call gives nothing once the connection breaks, which ends the loop when the server is
        // killed. An invitation is therefore noted only after its whole reply has arrived.
        while (const auto reply = connection.Call(Post("challenges/invite", Terms(player, opponent, 1)))) {
            EXPECT_EQ(reply->status, HttpStatus::Ok);
            invitations.push_back(reply->body);
            // The raised score is tried on a copy and adopted only once a reply came, so `player`
            // holds the last confirmed state.
            PlayerDTO better = player;
            ++better.score;
            if (connection.Call(Upload(better))) player = better;
            ++rounds;
        }
    }

    void ExpectStored(HttpConnection& connection) const {
        const std::string list = connection.Call(List(player)).value().body;
        for (const std::string& uid : invitations) EXPECT_NE(list.find(uid), list.npos) << uid;
        const auto found = connection.Call(Get("challenges/searchplayer", {{"search", player.playerUid}}));
        // The server may have stored an upload whose reply the kill cut off: with 7 confirmed, 8
        // is also right, but 6 is a lost change.
        EXPECT_GE(FromJsonArray<RootPlayerDTO>(found.value().body).playerDTOs.at(0).score, player.score);
    }
};

TEST(ServerProcess, KilledInMidTrafficItKeepsEveryChangeItConfirmed) {
    ServerProcess server;
    HttpConnection setup(server.port());
    const PlayerDTO opponent = Join(setup, "OPPONENT");
    std::vector<BusyPlayer> players;
    for (int number = 0; number < 8; ++number) players.push_back({Join(setup, fmt::format("P{}", number))});

    for (int kill = 0; kill < 3; ++kill) {
        std::atomic<int> rounds = 0;
        std::vector<std::jthread> threads;
        // The threads keep references into `players`, so the vector must not grow while they run.
        for (auto& busy : players) threads.emplace_back([&] { busy.Play(server.port(), opponent, rounds); });
        while (rounds < 100) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        // The kill has to come before the join: clearing the jthreads waits for loops that end
        // only when their connections break.
        server.Kill();
        threads.clear();

        server.Restart();
        HttpConnection connection(server.port());
        for (const auto& busy : players) busy.ExpectStored(connection);
    }
}

TEST(ServerProcess, NoLongIdReachesTheDisk) {
    ServerProcess server;
    HttpConnection connection(server.port());
    const PlayerDTO ann = Join(connection, "ZRVANN"), bob = Join(connection, "ZRVBOB");
    const auto uid = connection.Call(Post("challenges/invite", Terms(ann, bob, 1))).value().body;

    std::ostringstream stored;
    // SQLite may still hold fresh commits in the write-ahead log, so both files are searched.
    for (const char* suffix : {"", "-wal"}) stored << std::ifstream(server.databaseFile().string() + suffix).rdbuf();
    // Finding the invitation's uid shows that the files read do hold the data, without which the
    // next check would prove nothing.
    EXPECT_NE(stored.str().find(uid), std::string::npos);
    EXPECT_EQ(stored.str().find(ann.uid), std::string::npos);
}

TEST(ServerProcess, EveryListedClipCanBeFetched) {
    ServerProcess server;
    HttpConnection connection(server.port());
    const auto videos = FromJsonArray<RootVideo>(connection.Call(Get("videos/all")).value().body).videos;
    ASSERT_FALSE(videos.empty());
    for (const Video& video : videos) {
        const std::string& url = video.videoUrl;
        ASSERT_TRUE(url.starts_with(server.url())) << url;
        const auto file = Engine::ProjectFolder() / "content/video" / std::filesystem::path(url).filename();
        // A request path starts at "/api", so scheme, host and port are cut off.
        const Reply reply = connection.Call({"GET", url.substr(url.find("/api"))}).value();
        EXPECT_EQ(reply.body.size(), std::filesystem::file_size(file)) << url;
    }
}

TEST(ServerProcess, OutlivesOversizedAndAbandonedRequests) {
    ServerProcess server;
    // Each temporary connection closes at the end of its statement, with the reply unread.
    for (int count = 0; count < 20; ++count) HttpConnection(server.port()).Send(Get("leaderboard/top250"));
    HttpConnection connection(server.port());
    const Request huge = Upload({.playerUid = "A", .uid = std::string(1'000'000, 'x')});
    EXPECT_EQ(connection.Call(huge).value().status, HttpStatus::BadRequest);
    EXPECT_EQ(connection.Call(Get("leaderboard/top250")).value().body, "[]");
}

}  // namespace
}  // namespace Backend
