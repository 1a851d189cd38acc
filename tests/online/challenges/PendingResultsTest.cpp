/*
 * Lays recorded results over a challenge and checks that slots 0 and 7, just outside the range of
 * 1 to 6, are skipped without losing the entry for slot 3 behind them.
 */
#include "online/challenges/PendingResults.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "online/wire/Challenge.h"

namespace Garvek {
namespace {

TEST(PendingResults, AnEntryForNoSlotIsPassedOver) {
    Challenge challenge{.uid = "U"};
    const auto entry = [](int slot, int score) {
        return PendingResults::Entry{fmt::format("challenge-U-level-{}-pName-P2", slot), {"", "U", "", slot, score, 4}};
    };
    PendingResults::Overlay(challenge, {entry(0, 10), entry(7, 20), entry(3, 70)});
    EXPECT_EQ(challenge.result(3, Challenge::Side::P2),
              (Challenge::Result{Challenge::ChallengeLevelStatus::DONE, 70, 4}));
}

}  // namespace
}  // namespace Garvek
