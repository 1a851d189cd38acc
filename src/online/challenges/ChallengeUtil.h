#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/wire/Challenge.h"

/// A challenge from the local player's point of view, and the saved list of pending results.
namespace Garvek::ChallengeUtil {

bool IsSelfPlayer1(const Challenge& challenge);
Challenge::Side GetOwnSide(const Challenge& challenge);
/// The local player's side in a record from the backend, when it is one of the local player's challenges
/// (`Challenge::SideOf`); nothing for any other record.
std::optional<Challenge::Side> SideIfOwn(const Challenge& challenge);
/// "P1" or "P2": the local player's side, or the one that a pending result's key names.
std::string GetPName(const Challenge& challenge);
std::string GetPName(std::string_view challengeUpdateKey);

/// The key under which the pending result of a slot is saved.
std::string GetChallengeUpdateName(std::string_view challengeUid, int level, std::string_view pName);
/// Every key with a ":" before it. A key may stand there more than once.
std::string GetChallengeUpdateKeys();
void AddChallengeUpdateKey(std::string_view challengeUpdateKey);
void RemoveChallengeUpdateKey(std::string_view challengeUpdateKey);

constexpr int GetLifeTotal() { return Challenge::lifeTotal; }
inline int GetScoreTotalPlayer1(const Challenge& challenge) { return challenge.ScoreTotal(Challenge::Side::P1); }
inline int GetScoreTotalPlayer2(const Challenge& challenge) { return challenge.ScoreTotal(Challenge::Side::P2); }
inline int GetLostLifePlayer1(const Challenge& challenge) { return challenge.LostLifeTotal(Challenge::Side::P1); }
inline int GetLostLifePlayer2(const Challenge& challenge) { return challenge.LostLifeTotal(Challenge::Side::P2); }
int GetRemainingLifeCurrentPlayer(const Challenge& challenge);

}  // namespace Garvek::ChallengeUtil
