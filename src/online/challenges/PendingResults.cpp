/*
 * Carries the result of a challenge level from the game to the backend by way of the saved store.
 * `Record` enters it in the challenge in memory and saves it under a key, `Send` transmits what is
 * saved, and `All` with `Overlay` lays saved results over other records of the same challenge. A
 * key stays listed until a reply repeats the challenge's uid.
 */
#include "online/challenges/PendingResults.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/ChallengeUtil.h"
#include "online/wire/Json.h"

namespace Garvek::PendingResults {
namespace {

std::optional<ChallengeUpdateDTO> Load(const std::string& key) {
    return FromJson<ChallengeUpdateDTO>(Saved().GetString(key));
}

void Enter(Challenge& challenge, Challenge::Side side, const ChallengeUpdateDTO& update) {
    // Replaces the whole result. `update.level` is a slot number, not a map's level, and callers
    // check it with `IsSlot` first.
    challenge.result(update.level, side) = {Challenge::ChallengeLevelStatus::DONE, update.levelScore,
                                            update.levelLostLife};
}

void Forget(const std::string& key) {
    Saved().DeleteKey(key);
    ChallengeUtil::RemoveChallengeUpdateKey(key);
    Saved().Flush();
}

}  // namespace

std::string Record(ChallengeContainer& container, int score, int lostLife) {
    Challenge& challenge = container.challenge;
    // Clamped, since the backend would turn down a value out of range for ever.
    const ChallengeUpdateDTO update{.gameId = challenge.gameId,
                                    .uid = challenge.uid,
                                    .longPlayerUid = Saved().GetString(SavedKey::uid),
                                    .level = container.transferInfo.selectedLevelIndex,
                                    .levelScore = std::clamp(score, 0, Challenge::maxSlotScore),
                                    .levelLostLife = std::clamp(lostLife, 0, Challenge::lifeTotal)};
    // Leaves before anything is entered or saved, so an empty key means that nothing was recorded.
    if (!Challenge::IsSlot(update.level)) return "";
    Enter(challenge, ChallengeUtil::GetOwnSide(challenge), update);

    std::string key =
        ChallengeUtil::GetChallengeUpdateName(update.uid, update.level, ChallengeUtil::GetPName(challenge));
    Saved().SetString(key, ToJson(update));
    // Recording a slot twice yields the same key: the later result overwrites the earlier one,
    // while the key is listed twice. `Forget` removes both.
    ChallengeUtil::AddChallengeUpdateKey(key);
    Saved().Flush();
    return key;
}

Routine Send(std::string key) {
    const auto update = Load(key);
    if (!update) co_return;
    // Capturing by reference works because `key` and `update` live in the routine's frame, which
    // lasts through the `co_await` below.
    const ZorvaneServer::Callback onReply = [&](const std::string& reply) {
        // Any other reply leaves the result saved, to be sent again later.
        if (reply == update->uid) Forget(key);
    };
    co_await ZorvaneServer::UpdateChallenge(*update, onReply);
}

std::vector<Entry> All() {
    std::vector<Entry> entries;
    for (const std::string& key : Split(ChallengeUtil::GetChallengeUpdateKeys(), ':')) {
        if (const auto update = Load(key)) entries.push_back({key, *update});
    }
    return entries;
}

void Overlay(Challenge& challenge, const std::vector<Entry>& entries) {
    for (const auto& [key, update] : entries) {
        if (!Contains(key, challenge.uid)) continue;
        if (!Challenge::IsSlot(update.level)) continue;
        // The side comes from the key, as it was when the result was recorded.
        Enter(challenge, ChallengeUtil::GetPName(key) == "P1" ? Challenge::Side::P1 : Challenge::Side::P2, update);
    }
}

}  // namespace Garvek::PendingResults
