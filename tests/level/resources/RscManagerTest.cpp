/*
 * Checks how resource amounts are gained, spent, regenerated and carried between levels. Balances
 * are whole numbers matched to the resource types by position, so the length of a list matters
 * throughout. What is carried over is recorded when a level ends and read when a later one starts.
 */
#include "level/resources/RscManager.h"

#include <gmock/gmock.h>

#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "support/Heard.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

using testing::ElementsAre;
using Amounts = std::vector<float>;

TEST(Resources, GainsAndCostsAreRoundedHalfToEvenButComparedExactly) {
    TestLevel level({.resources = "rscList: [4, 0, 99]"});
    // Half to even turns 2.5 into 2 and 3.5 into 4, so 4 grows to 10; rounding halves up would
    // give 11.
    RscManager::GainRsc(Amounts{2.5f, 0.5f});
    RscManager::GainRsc(Amounts{3.5f, 1.5f});
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(10, 2));
    // 10.4 is more than 10 and is refused, while 9.5 can be paid and is then charged as 10.
    EXPECT_FALSE(RscManager::SpendRsc({10.4f, 0}));
    EXPECT_TRUE(RscManager::SpendRsc({9.5f, 0}));
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(0, 2));
}

TEST(Resources, AListOfTheWrongLengthIsRefused) {
    TestLevel level(TestLevel::Setup{});
    Heard changes(onRscChangedE);
    RscManager::GainRsc(Amounts{1, 1, 1});
    EXPECT_FALSE(RscManager::SpendRsc({1}));
    EXPECT_TRUE(changes.values.empty());
    EXPECT_TRUE(level.Logged("resource list count doesn't match! "));
    // A content author learns which file's types the list is measured against.
    EXPECT_TRUE(level.Logged("1 amounts for the 2 resource types of content/DB/RscDB.yaml"));
}

TEST(Resources, ASavedScoreBelowZeroDoesNotStopBuilding) {
    TestLevel level;
    // Taken as a balance, -5 would fail even a cost of 0, and with it the whole purchase.
    level.store().SetInt("Score", -5);
    level.Start({});
    EXPECT_TRUE(RscManager::SpendRsc({10, 0}));
}

TEST(Resources, RegenerateFromShortListsAndNeverFall) {
    TestLevel level({.resources = "rscList: [0, 0], regenerateRsc: true, regenModList: [0]"});
    RscManager::ModifyRegenModRate({25, -25});
    level.RunFrames(2);
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(0, 0));
    level.RunFrames(1);
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(1, 0));
}

TEST(Resources, AreCarriedOnlyFromAWonLevelThatSaysSoIntoOneThatSaysSo) {
    TestLevel level(TestApp::Options{
        .files = {{"DB/RscDB.yaml", "rscList: [{name: Coins, enableCarry: true}, {name: Score}, {name: Ore}]"}}});
    level.Start({.resources = "rscList: [450, 0, 9], carryOver: true"});
    GameControl::EndGame();
    level.Start({.resources = "rscList: [20]"});
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(20, 0, 0));
    GameControl::EndGame();
    // The 450 outlives the second level, which carries nothing, and replaces the 20 instead of
    // adding to it. Ore has no enableCarry and starts at its own 1.
    level.Start({.resources = "rscList: [20, 0, 1], carryOver: true"});
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(450, 0, 1));
}

TEST(ResourceLists, CombineOnlyWhenTheirLengthsMatch) {
    std::vector<int> whole{5, 7};
    EXPECT_THAT(RscManager::ApplyModifier(whole, {1}), ElementsAre(5, 7));
    EXPECT_THAT(RscManager::ApplyMultiplier(whole, 0.5f), ElementsAre(2, 4));
    // The list was halved in place, so this starts from 2 and 4; 1.9 and -1.9 lose their fractions
    // before they are added.
    EXPECT_THAT(RscManager::ApplyModifier(whole, {1.9f, -1.9f}), ElementsAre(3, 3));
}

}  // namespace
}  // namespace Garvek
