#pragma once

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "online/Settings.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/wire/Json.h"
#include "server_support/HttpConnection.h"
#include "server_support/ServerProcess.h"
#include "support/FakeHttpServer.h"
#include "support/TestGame.h"

namespace Garvek {

/// A game whose backend answers as the test says, and fails until it does. The player is Ann, with 1000 diamonds.
class OnlineGame : public testing::Test, public TestGame {
protected:
    using Side = Challenge::Side;
    using Status = Challenge::ChallengeStatus;

    explicit OnlineGame(Options options = {}) : TestGame(std::move(options)) {
        Settings::Current() = {backend.Url("/api"), Backend::ServerProcess::gameId, Backend::ServerProcess::apiKey};
        SeedPlayer("Ann", "ANN");
        store().SetString("uid", "long-ann");
    }
    ~OnlineGame() override {
        EXPECT_THAT(Problems(), testing::IsEmpty());
        Settings::Current() = {};
    }

    /// A player who has seen the help, and has won the first six levels as a recruit.
    void SeedPlayer(const std::string& name, const std::string& publicId) {
        store().SetString("User", name);
        store().SetString("PlayerUID", publicId);
        store().SetInt("Diamond", 1000);
        store().SetInt("highestLevel", 6);
        for (int level = 1; level <= 6; ++level) store().SetFloat(fmt::format("difficulty{}.0", level), 1);
        for (const char* flag : {"challenge-tutorial-1", "challenge-home-tutorial-1"}) store().SetInt(flag, 1);
    }

    /// Requests whose address holds a key get its value; all others fail.
    void Answer(const std::map<std::string, std::string>& bodies) {
        backend.SetScript([bodies](const FakeHttpServer::Request& request) {
            for (const auto& [part, body] : bodies) {
                if (Contains(request.target, part)) return FakeHttpServer::Reply{200, body};
            }
            return FakeHttpServer::Reply{500, "failed"};
        });
    }

    /// Passes a request on to the real backend, and gives back its answer.
    static FakeHttpServer::Reply Relay(const Backend::ServerProcess& server, const FakeHttpServer::Request& request) {
        const auto reply = Backend::HttpConnection(server.port())
                               .Call({request.method, request.target, {}, request.headers.at("API-Key"), request.body});
        return reply ? FakeHttpServer::Reply{static_cast<int>(reply->status), reply->body} : FakeHttpServer::Reply{500};
    }

    std::vector<FakeHttpServer::Request> RequestsTo(std::string_view part) const {
        auto requests = backend.requests();
        std::erase_if(requests, [&](const auto& request) { return !Contains(request.target, part); });
        return requests;
    }

    // Each throws when what it waits for does not come.
    void Await(std::string_view what, const std::function<bool()>& done) {
        if (!AwaitReply(done))
            throw std::runtime_error(fmt::format("waited in vain for {} in {}", what, Scene::Name()));
    }
    void AwaitShown(std::string_view path) {
        Await(path, [&] { return IsShown(path); });
    }
    void AwaitScene(std::string_view name) {
        Await(name, [&] { return Scene::Name() == name; });
        RunFrames(2);
    }
    void AwaitRequests(std::string_view part, size_t count) {
        Await(part, [&] { return RequestsTo(part).size() >= count; });
    }

    /// Clicks, and lets a scene that the click loads start.
    void Tap(std::string_view path) {
        Click(path);
        RunFrames(2);
    }

    /// The uid of the challenge between Ann and Bob, in the backend's form.
    static constexpr const char* U = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

    int diamonds() { return store().GetInt("Diamond"); }
    static Challenge& current() { return ChallengeContainer::instance->challenge; }

    /// A challenge between Ann and Bob as the backend would send it, with an hour left. Slot n holds level n.
    static Challenge Between(Side ann, Status status, int bid = 300, int stake = 300) {
        Challenge challenge{.uid = U,
                            .player1Uid = "ANN",
                            .player1Name = "Ann",
                            .player2Uid = "BOB",
                            .player2Name = "Bob",
                            .endedAt = "3600000",
                            .now = "0",
                            .status = status,
                            .diamond = stake,
                            .player1FirstDiamondBid = bid};
        if (ann == Side::P2) {
            std::swap(challenge.player1Uid, challenge.player2Uid);
            std::swap(challenge.player1Name, challenge.player2Name);
        }
        for (int level = 0; auto& slot : challenge.slots) slot.level = ++level;
        return challenge;
    }

    /// Opens the challenge screen on that record.
    void Show(const Challenge& challenge) {
        if (!ChallengeContainer::instance) CreateObject("ChallengeContainer").AddComponent<ChallengeContainer>();
        current() = challenge;
        Open("01_Challenge_Main");
    }

    FakeHttpServer backend{[](const auto&) { return FakeHttpServer::Reply{500}; }};
};

}  // namespace Garvek
