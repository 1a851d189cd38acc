/*
 * Tells which side of a challenge the local player is on, and keeps the keys of pending results as
 * one saved string. Adding or removing a key reads that string, edits it and writes it back
 * without a flush, so a caller that needs it on disk must flush.
 */
#include "online/challenges/ChallengeUtil.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "level/state/SavedKey.h"

namespace Garvek::ChallengeUtil {
namespace {

using Engine::Saved;

constexpr std::string_view keyList = "challenge-update-keys";

}  // namespace

bool IsSelfPlayer1(const Challenge& challenge) {
    // A challenge being composed holds the long id, one from the backend the public id.
    return challenge.player1Uid == Saved().GetString(SavedKey::uid) ||
           challenge.player1Uid == Saved().GetString(SavedKey::playerUid);
}

// Whoever is not player 1 counts as P2, even in a record of two other players; `SideIfOwn` is the
// one that can answer with nothing.
Challenge::Side GetOwnSide(const Challenge& challenge) {
    return IsSelfPlayer1(challenge) ? Challenge::Side::P1 : Challenge::Side::P2;
}

std::optional<Challenge::Side> SideIfOwn(const Challenge& challenge) {
    return challenge.SideOf({Saved().GetString(SavedKey::uid), Saved().GetString(SavedKey::playerUid)});
}

std::string GetPName(const Challenge& challenge) { return IsSelfPlayer1(challenge) ? "P1" : "P2"; }

std::string GetPName(std::string_view challengeUpdateKey) {
    return Engine::Contains(challengeUpdateKey, "pName-P1") ? "P1" : "P2";
}

std::string GetChallengeUpdateName(std::string_view challengeUid, int level, std::string_view pName) {
    // Uid "ab12", slot 3 and "P1" give "challenge-ab12-level-3-pName-P1". `GetPName` reads the
    // side back out of this text and `PendingResults::Overlay` looks for the uid in it, so the
    // three must change together.
    return fmt::format("challenge-{}-level-{}-pName-{}", challengeUid, level, pName);
}

std::string GetChallengeUpdateKeys() { return Saved().GetString(keyList); }

void AddChallengeUpdateKey(std::string_view challengeUpdateKey) {
    Saved().SetString(keyList, fmt::format("{}:{}", GetChallengeUpdateKeys(), challengeUpdateKey));
}

void RemoveChallengeUpdateKey(std::string_view challengeUpdateKey) {
    const std::string entry = fmt::format(":{}", challengeUpdateKey);
    std::string keys = GetChallengeUpdateKeys();
    // `at` stays where it is after an erase, because the rest of the string moves down to it; this
    // way repeated entries all go.
    for (size_t at = 0; (at = keys.find(entry, at)) != keys.npos;) keys.erase(at, entry.size());
    Saved().SetString(keyList, keys);
}

int GetRemainingLifeCurrentPlayer(const Challenge& challenge) {
    return GetLifeTotal() - challenge.LostLifeTotal(GetOwnSide(challenge));
}

}  // namespace Garvek::ChallengeUtil
