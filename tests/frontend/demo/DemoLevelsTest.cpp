/*
 * Plays the demo levels and checks what a win leaves behind: the way back to the menu, coins,
 * perks and the price of an item. Playtest plays a level to its end and reports a Result, while
 * Hands carries out single player actions in a TestGame. The coins, perks and abilities are read
 * from static managers, so they describe the scene that is open at that moment.
 */
#include "combat/abilities/AbilityManager.h"
#include "combat/perks/PerkManager.h"
#include "level/resources/RscManager.h"
#include "playtest/Playtest.h"

namespace Garvek {
namespace {

constexpr int hardenedRounds = 1;

int Coins() { return RscManager::GetResourceList()[RscManager::coinIdx]; }

// The parameter is the scene's name, which also serves as the test's name; that works because the
// names hold only letters, digits and underscores.
class DemoLevel : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Each, DemoLevel,
                         testing::Values("Demo_Linear", "Demo_LinearLoop", "Demo_BranchingPath", "Demo_Platform"),
                         [](const auto& info) { return info.param; });

TEST_P(DemoLevel, IsWonOnAnEmptyStoreAndLeadsBackToTheDemoMenu) {
    Playtest test(GetParam(), {});
    TestGame& game = test.game();
    ASSERT_EQ(game.store().GetString("selectedTower"), "") << "it has to bring its own towers";
    const Playtest::Result result = test.Play();
    EXPECT_TRUE(result.won) << result.ToJson();
    EXPECT_EQ(result.fumbles, 0);
    EXPECT_THAT(result.errors, testing::IsEmpty());

    // Some levels end on a panel without the main menu button. There the menu has to be opened
    // first and given a second to appear.
    const bool goesOn = !game.IsShown("ButtonMainMenu");
    if (goesOn) game.Click("ButtonMenu");
    game.Run(1);
    game.Click("ButtonMainMenu");
    game.RunFrames(2);
    EXPECT_EQ(Scene::Name(), "Demo_Menu");
}

TEST(DemoLevels, AWinCarriesCoinsAndPerksIntoTheLevelsThatTakeThem) {
    Playtest test("Demo_LinearLoop", {.loadout = Loadout{.towers = {}, .items = {}, .buysPerks = true}});
    const Playtest::Result result = test.Play();
    // Asserted, since the coins and perks compared below are those of a won level.
    ASSERT_TRUE(result.won);
    test.game().Open("Demo_Linear");
    // Same TestGame, new scene: the coins left at the end of the first level must be the balance
    // on entering this one.
    EXPECT_EQ(Coins(), result.coins);
    test.game().Open("Demo_BranchingPath");
    EXPECT_TRUE(PerkManager::GetPerk(hardenedRounds)->IsPurchased());
}

TEST(DemoLevels, OneSellsPerksForCoins) {
    TestGame game;
    game.Open("Demo_BranchingPath");
    const int coins = Coins();
    EXPECT_TRUE(Hands(game).BuyPerk(0));
    EXPECT_LT(Coins(), coins);
}

TEST(DemoLevels, GrantAnAimedItemThatCostsEnergyInOneAndCoinsInAnother) {
    for (const auto& [scene, price] : {std::pair{"Demo_Linear", 0}, {"Demo_BranchingPath", 30}}) {
        TestGame game({.frameSeconds = 0.1, .files = {}});
        game.Open(scene);
        ASSERT_TRUE(game.RunUntil([] { return AbilityManager::IsReady(0) == Ability::_Status::Ready; }, 20));
        // Read only once the item is ready, so that coins gained while waiting do not distort the
        // price.
        const int coins = Coins();
        EXPECT_TRUE(AbilityManager::RequireTargetSelection(0));
        EXPECT_TRUE(Hands(game).UseItem(0, origin)) << scene;
        EXPECT_EQ(coins - Coins(), price) << scene;
    }
}

}  // namespace
}  // namespace Garvek
