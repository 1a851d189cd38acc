#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "server/rules/Match.h"

namespace Backend {

class Database;

/// The stored challenges. Every one that is read has been advanced to `now`, so no timer has to end them.
class MatchStore {
public:
    explicit MatchStore(Database& database) : database_(database) {}

    /// Gives the challenge the next id and stores it, unless its uid is taken: then the challenge stored under that uid
    /// is returned.
    std::optional<Match> Add(Match match);
    /// Makes a move in a challenge and stores what it changed. Rejects an unknown uid.
    Match Change(std::string_view uid, Garvek::WireTime now, const std::function<void(Match&)>& move);

    /// Newest first.
    std::vector<Match> AllOf(std::string_view player, Garvek::WireTime now);
    /// Those that still wait for this player's answer, oldest first.
    std::vector<Match> InvitationsAfter(int lastId, std::string_view player, Garvek::WireTime now);

private:
    void Save(const Match& match);

    Database& database_;
};

}  // namespace Backend
