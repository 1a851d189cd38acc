/*
 * Buys perks through the perk screen in its list and tree layouts, and checks that a purchase
 * updates the dependent perks, the coins and the prices on the build bar. Each test selects a perk
 * by tapping its item and then taps the purchase button, which acts on the selected perk.
 */
#include "ui/screens/UIPerkScreen.h"

#include "combat/perks/PerkManager.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

TEST(PerkScreen, APurchaseOpensThePerkThatNeededIt) {
    const struct {
        std::string layout, first, dependent;
    } cases[] = {{"List", "Item3", "Item4"}, {"Tree", "Perk4", "Perk5"}};
    for (const auto& [layout, first, dependent] : cases) {
        SCOPED_TRACE(layout);
        PlayedLevel game;
        game.Enter("interface: {perkLayout: " + layout + "}");
        EXPECT_EQ(UIPerkScreen::instance->itemList.size(), PerkManager::GetPerkList().size());
        game.Tap("ButtonPerk");
        game.Tap(dependent);
        EXPECT_FALSE(game.IsShown("ButtonPurchase"));
        EXPECT_NE(game.TextOf("PerkUnavailable"), "");
        const Vec3 marker = game.Find("SelectedPerk").transform().position();
        // The marker sits 35 to the left of the selected item and 35 above it.
        EXPECT_LT(Distance(marker, game.Find(dependent).transform().position() + Vec3(-35, 35, 0)), 0.01f);

        game.Tap(first);
        // The first tap comes without points and must buy nothing; the same button works once 10
        // points are gained.
        game.Tap("ButtonPurchase");
        EXPECT_FALSE(game.IsLit(first)) << "no points yet";
        PerkManager::GainRsc(10);
        game.Tap("ButtonPurchase");
        EXPECT_TRUE(game.IsLit(first));
        EXPECT_FALSE(game.IsShown("ButtonPurchase"));
        EXPECT_EQ(game.TextOf("PerkCount"), "Purchased Perk: 1");

        game.Tap(dependent);
        EXPECT_TRUE(game.IsShown("ButtonPurchase"));
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
    }
}

TEST(PerkScreen, APerkThatBecameAvailableMeanwhileCanBeBoughtOnOpening) {
    PlayedLevel game;
    game.Enter("perks: {useRscManagerForCost: true}");
    game.Tap("ButtonPerk");
    game.Tap("Item4");
    game.Tap("ButtonClose");
    // Bought past the screen while it is closed. The purchase below follows without a new
    // selection, so reopening must refresh the perk on show.
    PerkManager::PurchasePerk(3);

    game.Tap("ButtonPerk");
    // With useRscManagerForCost the price is paid in the level's coins, so their drop must match
    // the price shown.
    const int before = PlayedLevel::Coins();
    game.Tap("ButtonPurchase");
    EXPECT_EQ(std::to_string(before - PlayedLevel::Coins()), game.TextOf("Details/PriceItem"));
}

TEST(PerkScreen, TheBuildBarShowsADiscountAtOnce) {
    PlayedLevel game;
    game.Enter("interface: {perkLayout: Tree}, perks: {rsc: 10}");
    const int before = PlayedLevel::Price(PlayedLevel::plasma);
    for (const char* button : {"ButtonPerk", "Perk4", "ButtonPurchase", "Perk19", "ButtonPurchase"}) game.Tap(button);
    const int after = PlayedLevel::Price(PlayedLevel::plasma);
    EXPECT_LT(after, before);
    // Read with the perk screen still open, so the label may not wait for it to close.
    EXPECT_EQ(game.TextOf(PlayedLevel::BuildButton(PlayedLevel::plasma) + "/Text"), std::to_string(after));
}

TEST(PerkScreen, TheTreeHidesAPerkThatTheLevelLacks) {
    PlayedLevel game;
    game.Enter("interface: {perkLayout: Tree}, perks: {unavailablePrefabIDList: [1]}");
    game.Tap("ButtonPerk");
    EXPECT_FALSE(game.IsShown("Perk1"));
    // Another perk must be on show in place of the hidden one.
    EXPECT_NE(game.TextOf("PerkName"), "");
}

}  // namespace

}  // namespace Garvek
