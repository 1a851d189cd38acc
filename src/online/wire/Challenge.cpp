#include "online/wire/Challenge.h"

#include <algorithm>

namespace Garvek {
namespace {

int Total(const Challenge& challenge, Challenge::Side side, int Challenge::Result::*field) {
    int total = 0;
    for (int number = 1; number <= Challenge::slotCount; ++number) total += challenge.result(number, side).*field;
    return total;
}

}  // namespace

bool Challenge::IsUid(std::string_view text) {
    constexpr size_t uidSize = 32;
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == uidSize && std::ranges::all_of(text, isHexDigit);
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
    deviceEndedAtDate = end && serverNow ? std::optional{deviceNow + (*end - *serverNow)} : std::nullopt;
}

}  // namespace Garvek
