#pragma once

#include <span>

#include "server/Catalogue.h"
#include "server/ServerSettings.h"
#include "server/http/Exchange.h"
#include "server/rules/Players.h"
#include "server/storage/MatchStore.h"

namespace Backend {

/// The backend's routes.
class Api {
public:
    Api(ServerSettings settings, Database& database);

    /// Answers a batch under one commit, so that a busy server waits for the disk once and not for each request. If
    /// the storage fails, nothing is changed and every reply says so.
    void Handle(std::span<Exchange* const> batch, Garvek::WireTime now);

private:
    using Move = void (Match::*)(std::string_view caller);

    Reply Answer(const Request& request);
    Reply Route(const Request& request);

    Reply Media(std::string_view name) const;
    Reply TopList(const Request&);
    Reply Deals(const Request&);
    Reply Videos(const Request&);
    Reply Upload(const Request& request);
    Reply Search(const Request& request);
    Reply Challenges(const Request& request);
    Reply NewInvitations(const Request& request);
    Reply RunningCount(const Request& request);
    Reply Invite(const Request& request);
    Reply Accept(const Request& request);
    Reply Surrender(const Request& request);
    Reply Report(const Request& request);
    /// A move that needs nothing but its caller.
    template <Move move>
    Reply Make(const Request& request);

    void RequireGame(std::string_view gameId) const;
    template <class Record>
    Record Body(const Request& request) const;
    std::string Caller(const Request& request);
    std::string ChallengeUid(const Request& request) const;
    Reply ListFor(std::string_view player, const std::vector<Match>& matches) const;

    ServerSettings settings_;
    Database& database_;
    Catalogue catalogue_;
    Players players_;
    MatchStore matches_;
    /// The time of the batch under way.
    Garvek::WireTime now_;
};

}  // namespace Backend
