#include "online/challenges/Settlement.h"

#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeUtil.h"
#include "ui/items/ScreenParts.h"

namespace Garvek::Settlement {
namespace {

using Status = Challenge::ChallengeStatus;

/// Books the diamonds unless the marker says that they have been, and returns what handles the confirmation.
ZorvaneServer::Callback BookOnce(std::string_view markerStem, const Challenge& challenge, int diamonds) {
    const std::string marker = std::string{markerStem} + challenge.uid;
    if (!Saved().HasKey(marker)) {
        Saved().SetInt(marker, 1);
        if (diamonds > 0) ScreenParts::BookDiamonds(diamonds);
        // Once the backend has noted the payment it never offers it again, so it must be on disk first.
        Saved().Flush();
    }
    return [marker, uid = challenge.uid](const std::string& reply) {
        if (!reply.empty() && reply == uid) Saved().DeleteKey(marker);
    };
}

/// Also after the end: a challenge can be over before its inviter has once seen it running.
bool IsOwedPartOfBid(const Challenge& challenge) {
    const bool accepted =
        challenge.status == Status::RUNNING || challenge.status == Status::END || challenge.status == Status::SURRENDER;
    return accepted && ChallengeUtil::IsSelfPlayer1(challenge) && challenge.diamond != challenge.player1FirstDiamondBid;
}

std::optional<int> OpenReward(const Challenge& challenge) {
    if (challenge.challengeRewardStatus != Challenge::ChallengeRewardStatus::OPEN) return std::nullopt;
    if (challenge.status == Status::REFUSE && ChallengeUtil::IsSelfPlayer1(challenge))
        return challenge.player1FirstDiamondBid;
    if (challenge.status == Status::END && challenge.playerWonUid == Saved().GetString(SavedKey::playerUid))
        return 2 * challenge.diamond;
    return std::nullopt;
}

}  // namespace

void Settle(const Challenge& challenge, Component& host) {
    if (IsOwedPartOfBid(challenge)) {
        const int difference = challenge.player1FirstDiamondBid - challenge.diamond;
        host.StartRoutine(
            ZorvaneServer::BalanceFirstBid(challenge, BookOnce("balance-first-bid-", challenge, difference)));
    }
    if (const auto reward = OpenReward(challenge)) {
        host.StartRoutine(
            ZorvaneServer::UpdateRewardStatus(challenge, BookOnce("challenge-reward-update-", challenge, *reward)));
    }
}

}  // namespace Garvek::Settlement
