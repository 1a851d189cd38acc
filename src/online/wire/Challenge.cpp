/*
 * Derives facts about one challenge from its ids, slots and times. Scores and levels are worked
 * out on each call, walking the slots from number 1. Only the end on the device's clock is stored,
 * so it has to be set again once `endedAt` or `now` changes.
 */
#include "online/wire/Challenge.h"

#include "online/wire/BackendId.h"

namespace Garvek {
namespace {

int Total(const Challenge& challenge, Challenge::Side side, int Challenge::Result::*field) {
    int total = 0;
    for (int number = 1; number <= Challenge::slotCount; ++number) total += challenge.result(number, side).*field;
    return total;
}

}  // namespace

bool Challenge::IsUid(std::string_view text) { return IsBackendId(text); }

std::optional<Challenge::Side> Challenge::SideOf(const PlayerIds& player) const {
    // An empty side would stand for a player who holds no id yet.
    if (!IsUid(uid) || player1Uid.empty() || player2Uid.empty()) return std::nullopt;
    // A challenge that names the player on both sides counts as P1's.
    if (player1Uid == player.longId || player1Uid == player.publicId) return Side::P1;
    if (player2Uid == player.publicId) return Side::P2;
    return std::nullopt;
}

int Challenge::ScoreTotal(Side side) const { return Total(*this, side, &Result::score); }

int Challenge::LostLifeTotal(Side side) const { return Total(*this, side, &Result::lostLife); }

bool Challenge::HasChosenLevels(Side side) const {
    for (int number = 1; number <= slotCount; ++number) {
        if (OwnerOf(number) == side && slot(number).level == 0) return false;
    }
    return true;
}

void Challenge::SetDeviceEndTime(WireTime deviceNow) {
    const auto end = endedAtDate();
    const auto serverNow = nowDate();
    // With `now` at 20000 and `endedAt` at 60000, 40000 ms are left, so a device clock at 100000
    // gives 140000.
    deviceEndedAtDate = end && serverNow ? std::optional{deviceNow + (*end - *serverNow)} : std::nullopt;
}

}  // namespace Garvek
