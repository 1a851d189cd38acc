/*
 * Keeps each challenge as a JSON record, with a few of its fields repeated in columns for the
 * queries to filter on. Reading parses the record and advances it to the given time in memory;
 * nothing is written back by a read. Writing replaces the whole row, so the columns and the record
 * change together.
 */
#include "server/storage/MatchStore.h"

#include "online/wire/Json.h"
#include "server/http/Exchange.h"
#include "server/storage/Database.h"

#define SELECT_MATCHES "SELECT record, surrenderedBy FROM challenges "

namespace Backend {
namespace {

using Garvek::Challenge;
using Garvek::WireTime;

std::vector<Match> Select(Database& database, WireTime now, const char* sql, Database::Values values) {
    std::vector<Match> matches;
    database.Run(sql, values, [&](Row row) {
        matches.push_back({Garvek::FromJson<Challenge>(row.Text(0)).value(), row.Text(1)});
        matches.back().AdvanceTo(now);
    });
    return matches;
}

}  // namespace

std::optional<Match> MatchStore::Add(Match match) {
    // Saving it would replace the one stored.
    const auto found = Select(database_, Garvek::WireTime{}, SELECT_MATCHES "WHERE uid = ?", {match.challenge.uid});
    // The caller's match is dropped here and the stored one handed back; an empty result means the
    // new one was saved.
    if (!found.empty()) return found.front();
    // An empty table gives 1, and a highest id of 41 gives 42. The id is set before saving because
    // it goes into the record as well as the column.
    match.challenge.id = database_.QueryInt("SELECT coalesce(max(id), 0) + 1 FROM challenges");
    Save(match);
    return std::nullopt;
}

Match MatchStore::Change(std::string_view uid, WireTime now, const std::function<void(Match&)>& move) {
    const auto found = Select(database_, now, SELECT_MATCHES "WHERE uid = ?", {uid});
    Require(!found.empty(), HttpStatus::NotFound, "the challenge is unknown");
    Match match = found.front();
    move(match);
    // Compared with the copy already advanced to `now`, so a move that does nothing writes nothing
    // and leaves `updatedAt` as it was. If `move` throws, the stored row is untouched.
    if (match != found.front()) {
        match.challenge.updatedAt = Garvek::FormatEpochTime(now);
        Save(match);
    }
    return match;
}

std::vector<Match> MatchStore::AllOf(std::string_view player, WireTime now) {
    return Select(database_, now, SELECT_MATCHES "WHERE player1 = ?1 OR player2 = ?1 ORDER BY id DESC", {player});
}

std::vector<Match> MatchStore::InvitationsAfter(int lastId, std::string_view player, WireTime now) {
    // The filter sees the status as last saved; the rows are advanced only after they are
    // selected.
    return Select(database_, now, SELECT_MATCHES "WHERE player2 = ? AND status = ? AND id > ? ORDER BY id",
                  {player, static_cast<int>(Challenge::ChallengeStatus::WAITING), lastId});
}

void MatchStore::Save(const Match& match) {
    const Challenge& challenge = match.challenge;
    // REPLACE deletes a row with the same id or uid before inserting, so every column has to be
    // given a value.
    database_.Run(
        "REPLACE INTO challenges(id, uid, player1, player2, status, surrenderedBy, record) VALUES(?, ?, ?, ?, ?, ?, ?)",
        {challenge.id, challenge.uid, challenge.player1Uid, challenge.player2Uid, static_cast<int>(challenge.status),
         match.surrenderedBy, Garvek::ToJson(challenge)});
}

}  // namespace Backend
