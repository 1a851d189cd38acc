/*
 * Checks, stores and looks up player records, using the long id as the credential and the public
 * id as the name others see. Every upload and authentication goes through one lookup by the long
 * id's hash, which also lists the player the first time that id comes back. Reads for other
 * players select listed rows only and leave `uid` unset, so no long id goes out with them. Rows
 * become records in one place, in the column order of the shared SELECT text.
 */
#include "server/rules/Players.h"

#include <algorithm>

#include "online/wire/Challenge.h"
#include "server/Secrets.h"
#include "server/http/Exchange.h"
#include "server/storage/Database.h"

// The column order is the one `Select` reads by number, so change both together. As a macro it
// joins with the rest of a query into one literal, which the statement cache needs.
#define SELECT_LISTED "SELECT score, level, diamond, name, publicId, country, stars FROM players WHERE listed "

namespace Backend {
namespace {

using Garvek::PlayerDTO;

constexpr int topListSize = 250;
constexpr int searchSize = 20;
constexpr int maxStars = 360;
/// In bytes: the game's 25 characters in any script.
constexpr size_t maxTextSize = 100;

bool IsText(std::string_view text) { return text.size() <= maxTextSize && text.find('\0') == text.npos; }

// Zero is allowed for all four numbers. Score and diamond have no upper limit here, while level
// and stars do.
void Validate(const PlayerDTO& player) {
    Require(!player.playerUid.empty(), HttpStatus::BadRequest, "the public id is missing");
    Require(IsText(player.playerUid) && IsText(player.name) && IsText(player.country), HttpStatus::BadRequest,
            "a text is too long or holds a null character");
    Require(std::min({player.score, player.diamond, player.level, player.stars}) >= 0 &&
                player.level <= Garvek::Challenge::maxLevel && player.stars <= maxStars,
            HttpStatus::BadRequest, "a number is out of range");
}

std::vector<PlayerDTO> Select(Database& database, const std::string& gameId, const char* sql, Database::Values values) {
    std::vector<PlayerDTO> players;
    database.Run(sql, values, [&](Row row) {
        players.push_back({.score = row.Int(0),
                           .level = row.Int(1),
                           .diamond = row.Int(2),
                           .name = row.Text(3),
                           .playerUid = row.Text(4),
                           .country = row.Text(5),
                           .gameId = gameId,
                           .stars = row.Int(6)});
    });
    return players;
}

}  // namespace

PlayerDTO Players::Upload(PlayerDTO player) {
    Validate(player);
    // A long id that belongs to this public id keeps its credential. Otherwise a public id that is
    // already listed is refused, and one that is new or not yet listed gets a fresh long id. So a
    // first upload stores an unlisted row, the second one with the returned id lists it, and from
    // then on an upload without that id is rejected.
    if (Recognise(player.uid) != player.playerUid) {
        Require(!FindListed(player.playerUid), HttpStatus::Forbidden, "the public id is another player's");
        player.uid = RandomId();
    }
    // The update leaves `listed` and `id` alone, so a player stays listed and keeps their place
    // among equal scores.
    database_.Run(
        "INSERT INTO players(publicId, longIdHash, name, country, score, level, diamond, stars) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT(publicId) DO UPDATE "
        "SET longIdHash = ?2, name = ?3, country = ?4, score = ?5, level = ?6, diamond = ?7, stars = ?8",
        {player.playerUid, HashOf(player.uid), player.name, player.country, player.score, player.level, player.diamond,
         player.stars});
    player.writeDiamondBackToMobile = player.writeScoreBackToMobile = 0;
    return player;
}

std::string Players::Authenticate(std::string_view longId) {
    const auto publicId = Recognise(longId);
    Require(publicId.has_value(), HttpStatus::Forbidden, "the long player id is unknown");
    return *publicId;
}

std::optional<std::string> Players::Recognise(std::string_view longId) {
    std::optional<std::string> publicId;
    bool listed = false;
    database_.Run("SELECT publicId, listed FROM players WHERE longIdHash = ?", {HashOf(longId)}, [&](Row row) {
        publicId = row.Text(0);
        listed = row.Int(1) != 0;
    });
    // Writes only on the first return of the id; later calls are a plain read.
    if (publicId && !listed) database_.Run("UPDATE players SET listed = 1 WHERE publicId = ?", {*publicId});
    return publicId;
}

std::optional<PlayerDTO> Players::FindListed(std::string_view publicId) {
    const auto found = Select(database_, gameId_, SELECT_LISTED "AND publicId = ?", {publicId});
    return found.empty() ? std::nullopt : std::optional{found.front()};
}

std::vector<PlayerDTO> Players::TopList() {
    // Equal scores are ordered by row id, the earlier row first, so the list is stable between
    // calls.
    return Select(database_, gameId_, SELECT_LISTED "ORDER BY score DESC, id LIMIT ?", {topListSize});
}

std::vector<PlayerDTO> Players::Search(std::string_view text, std::string_view askerId) {
    // Unlike an upload, a search with an unusable text is answered with an empty list and not a
    // rejection.
    if (!IsText(text)) return {};
    // A range has no wildcards to escape and walks the index. No UTF-8 text holds the byte FF.
    const std::string beyond = std::string{text} + '\xff';
    std::vector<PlayerDTO> found;
    // With "an" the range runs from "an" to "an" plus FF, which takes in "Anna" and "andy" but not
    // "Bob". NOCASE folds ASCII letters only.
    for (const char* sql : {SELECT_LISTED "AND name COLLATE NOCASE BETWEEN ? AND ? AND publicId != ? "
                                          "ORDER BY name COLLATE NOCASE LIMIT ?",
                            SELECT_LISTED "AND publicId COLLATE NOCASE BETWEEN ? AND ? AND publicId != ? "
                                          "ORDER BY publicId COLLATE NOCASE LIMIT ?"}) {
        for (const PlayerDTO& player : Select(database_, gameId_, sql, {text, beyond, askerId, searchSize})) {
            // A player found by name and by public id is kept once. Matches by public id only fill
            // the places left by the names: after 15 names, at most 5 more.
            if (found.size() < searchSize && std::ranges::count(found, player) == 0) found.push_back(player);
        }
    }
    return found;
}

}  // namespace Backend
