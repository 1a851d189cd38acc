#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "online/wire/ChallengeUpdateDTO.h"

namespace Garvek {

struct Challenge;
class ChallengeContainer;

/// Results of challenge levels, kept in the store until the backend has confirmed them.
namespace PendingResults {

/// Enters the local player's result for the slot being played in the container's challenge, saves and flushes it, and
/// returns its key. A level does this when it starts, with no score and all life lost, and again when it ends.
std::string Record(ChallengeContainer& container, int score, int lostLife);

/// A routine that sends the result saved under `key` and forgets it once it is confirmed.
Engine::Routine Send(std::string key);

struct Entry {
    std::string key;
    ChallengeUpdateDTO update;
};

/// The readable results, once for each time that their key is listed.
std::vector<Entry> All();
/// Enters those of `entries` that belong to this challenge.
void Overlay(Challenge& challenge, const std::vector<Entry>& entries);

}  // namespace PendingResults
}  // namespace Garvek
