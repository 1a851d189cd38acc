/*
 * Measures how a running server answers many connections that poll and upload at the same time.
 * ServerLoad fills the database while the server is down, restarts it and hands the stored players
 * to a Load. One thread then serves all the connections: poll finds the sockets with something to
 * read, Receive times and counts the reply, and Send puts out the next request. Report works on
 * what Run has gathered, so it must come after it.
 */
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "server/rules/Players.h"
#include "server/storage/Database.h"
#include "server_support/HttpConnection.h"
#include "server_support/Requests.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;
using Garvek::PlayerDTO;

constexpr int playerCount = 100'000;
constexpr int connectionCount = 500;
constexpr std::chrono::seconds duration{5};

std::vector<PlayerDTO> StorePlayers(const std::filesystem::path& file) {
    Database database(file);
    Players players(database, ServerProcess::gameId);
    std::vector<PlayerDTO> stored;
    database.Atomically([&] {
        for (int number = 0; number < playerCount; ++number) {
            // The factor scatters the scores instead of letting them rise with the number: player
            // 7 gets 55,433 % 50,000 = 5,433. The largest product, 99,999 * 7919, is about 792
            // million and still fits an int.
            stored.push_back(players.Upload({.score = number * 7919 % 50'000,
                                             .level = 6,
                                             .name = fmt::format("Player {}", number),
                                             .playerUid = fmt::format("ZRV{:08}", number)}));
            players.Authenticate(stored.back().uid);
        }
    });
    return stored;
}

/// Keeps every connection busy: each sends its next request, for a random player, as soon as it has a reply.
class Load {
public:
    Load(int port, std::vector<PlayerDTO> players, int uploadPercent)
        : players_(std::move(players)), uploadPercent_(uploadPercent) {
        // clients_ and sockets_ grow together, so one index means the same connection in both, and
        // Run relies on that. The deque does not move a Client when it grows.
        for (int count = 0; count < connectionCount; ++count) {
            sockets_.push_back({clients_.emplace_back(port).connection.socket(), POLLIN});
        }
    }

    void Run() {
        for (Client& client : clients_) Send(client);
        for (const auto end = Clock::now() + duration; Clock::now() < end;) {
            poll(sockets_.data(), sockets_.size(), 100);
            for (size_t index = 0; index < sockets_.size(); ++index) {
                // Errors and hang-ups set revents too, so a broken connection also goes through
                // Receive.
                if (sockets_[index].revents == 0) continue;
                Receive(clients_[index]);
                Send(clients_[index]);
            }
        }
        // A connection that was starved all along must show in the figures too.
        for (Client& client : clients_) Receive(client);
    }

    void Report(benchmark::UserCounters& counters) {
        std::ranges::sort(milliseconds_);
        counters["polls"] = {static_cast<double>(polls_), benchmark::Counter::kIsRate};
        counters["uploads"] = {static_cast<double>(uploads_), benchmark::Counter::kIsRate};
        counters["failed"] = failed_;
        // With 500 sorted times this reads index 495. Run leaves at least one time for each
        // connection, so the list is not empty.
        counters["p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
        counters["max_ms"] = milliseconds_.back();
    }

private:
    struct Client {
        explicit Client(int port) : connection(port) {}

        HttpConnection connection;
        Clock::time_point sentAt;
        bool uploading = false;
    };

    void Send(Client& client) {
        PlayerDTO& player = players_[random_() % players_.size()];
        // The draw is 0 to 99: at 0 percent nothing uploads, at 10 the draws 0 to 9 do, at 100 all
        // do.
        client.uploading = static_cast<int>(random_() % 100) < uploadPercent_;
        // The raised score stays in players_, so the same player's next upload is higher again.
        if (client.uploading) player.score += 100;
        client.sentAt = Clock::now();
        client.connection.Send(client.uploading ? Requests::Upload(player) : Requests::Poll(player));
    }

    void Receive(Client& client) {
        const auto reply = client.connection.Receive();
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - client.sentAt).count());
        ++(!reply || reply->status != HttpStatus::Ok ? failed_ : client.uploading ? uploads_ : polls_);
    }

    std::vector<PlayerDTO> players_;
    int uploadPercent_;
    std::deque<Client> clients_;
    std::vector<pollfd> sockets_;
    std::mt19937 random_;
    std::vector<double> milliseconds_;
    int polls_ = 0;
    int uploads_ = 0;
    int failed_ = 0;
};

/// The real server with 100,000 players, under invitation polls and uploads from 500 keep-alive connections.
void ServerLoad(benchmark::State& state) {
    ServerProcess server;
    // StorePlayers has its own Database on this file, which is closed when it returns and thus
    // before Restart.
    server.Kill();
    auto players = StorePlayers(server.databaseFile());
    server.Restart();

    Load load(server.port(), std::move(players), static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) load.Run();
    load.Report(state.counters);
    state.counters["server_MB"] = server.PeakMemoryMegabytes();
}

// Run sets its own length, so one iteration is enough. Real time makes the rates count per second
// of wall clock, not of this thread's processor time.
BENCHMARK(ServerLoad)
    ->ArgName("uploadPercent")
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Backend
