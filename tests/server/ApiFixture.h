#pragma once

#include <gmock/gmock.h>

#include "server/Api.h"
#include "server/storage/Database.h"
#include "server_support/Requests.h"
#include "support/ProjectFolder.h"

namespace Backend {

/// The form of every id that the backend makes, 32 lower-case hexadecimal digits, written out here: the code under
/// test judges ids by a function of its own.
inline testing::Matcher<const std::string&> InIdForm() { return testing::MatchesRegex("[0-9a-f]{32}"); }

/// The API without its network, on a database in memory and a clock that the test sets.
class ApiFixture : public testing::Test {
protected:
    Reply Send(const Request& request) {
        Exchange exchange{request};
        api.Handle(std::array{&exchange}, now);
        return exchange.reply;
    }

    int StatusOf(const Request& request) { return static_cast<int>(Send(request).status); }

    /// The body of a request that must succeed.
    std::string Ask(const Request& request) {
        const Reply reply = Send(request);
        EXPECT_EQ(reply.status, HttpStatus::Ok) << request.path << ": " << reply.body;
        return reply.body;
    }

    Garvek::PlayerDTO Upload(const Garvek::PlayerDTO& player) {
        return Garvek::FromJson<Garvek::PlayerDTO>(Ask(Requests::Upload(player))).value();
    }

    /// Uploads a player and presents their long id.
    Garvek::PlayerDTO Join(const std::string& name, const std::string& publicId, int score = 0, int level = 6) {
        return Upload(Upload({.score = score, .level = level, .name = name, .playerUid = publicId}));
    }

    Garvek::WireTime now = Garvek::ParseIsoTime("2030-01-02T15:00:00Z").value();
    Database database{":memory:"};
    Api api{{"https://games.example/api", ServerProcess::gameId, ServerProcess::apiKey,
             Engine::ProjectFolder() / "content"},
            database};
};

}  // namespace Backend
