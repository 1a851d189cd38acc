/*
 * Checks the guided versions of the tower, shop and support screens, whose names end in _TUT. A
 * guide points at the object to use next and shows ButtonNext once the player may go on. The tests
 * compare PointedAt or Target with the expected step, act on it and look again, so the order of
 * clicks is part of what is checked. Stock and balance are read from the store on opening and
 * therefore set before Open.
 */
#include "frontend/Boxes.h"
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

class Guides : public MenuGame {
protected:
    // The empty string stands for no target and also for several at once.
    static std::string Target() { return PointedAt().size() == 1 ? PointedAt()[0]->name : ""; }
};

TEST_F(Guides, TowersAreTakenInListOrderAndForGood) {
    Open("03_TowerSelect_TUT");
    for (const char* tower : {"Electrifying Glue Tower", "Gatling Tower", "Plasma Tower"}) {
        EXPECT_FALSE(IsShown("ButtonNext"));
        EXPECT_THAT(PointedAt(), ElementsAre(&TowerBox(tower)));
        // A wrong tower is clicked before each right one. Had it been taken, it would stand among
        // the first three names saved below.
        Click(PointOn(TowerBox("Hidden Missile Launcher")));
        Click(PointOn(TowerBox(tower)));
    }
    EXPECT_THAT(PointedAt(), testing::IsEmpty());
    EXPECT_TRUE(TowerBox("Plasma Tower").FindChild("DisableLayer")->activeSelf());
    // Clicking a filled slot must not give the tower back here; Gatling Tower has to remain second
    // in the saved list.
    Click("SlotRow/Gatling Tower");
    Tap("ButtonNext");
    EXPECT_THAT(store().GetString("selectedTower"),
                testing::StartsWith("Electrifying Glue Tower;Gatling Tower;Plasma Tower;"));
    EXPECT_EQ(Scene::Name(), "04_DifficultySelect_TUT");
}

TEST_F(Guides, TheShopPointsAtWhatIsMissingAndLetsAPoorPlayerPass) {
    // With one fireball missing, a balance of 7 still buys it and blocks the way on, while 6 is
    // too little, so the player may pass although the guide keeps pointing.
    for (const auto& [skyhawks, fireballs, balance, target, next] : {std::tuple{0, 5, 7, "SkyHawk", false},
                                                                     {2, 1, 7, "FireBall", false},
                                                                     {2, 1, 6, "FireBall", true},
                                                                     {2, 2, 7, "", true}}) {
        store().SetInt("skyhawk", skyhawks);
        store().SetInt("fireball", fireballs);
        store().SetInt("Diamond", balance);
        Open("05_AbilityShop_TUT");
        EXPECT_EQ(Target(), target);
        EXPECT_EQ(IsShown("ButtonNext"), next) << skyhawks << fireballs << balance;
        Click("SkyHawk");
        EXPECT_EQ(IsShown("DealPopup1"), Target() == "SkyHawk");
    }
    // Waiting first lets a request still under way be counted, so the empty list means that none
    // was made.
    AwaitQuiet();
    EXPECT_THAT(RequestsTo("deals"), testing::IsEmpty());
    // The mark of the ordinary shop's tutorial stays unset, so that shop still explains itself
    // later.
    EXPECT_FALSE(store().HasKey("store-tutorial-1"));
}

TEST_F(Guides, TwoOfEachItemMustBePackedUnlessOneIsNotOwned) {
    store().SetInt("skyhawk", 2);
    Open("04_SupportSelect_TUT");
    // Two of one item and none of the other: nothing has to be packed.
    EXPECT_TRUE(IsShown("ButtonNext"));

    store().SetInt("fireball", 2);
    Open("04_SupportSelect_TUT");
    for (const std::string item : {"SkyHawk", "SkyHawk", "FireBall", "FireBall"}) {
        EXPECT_FALSE(IsShown("ButtonNext"));
        EXPECT_EQ(Target(), item);
        Click(item + "/ButtonMain");
    }
    EXPECT_TRUE(IsShown("ButtonNext"));
    // Taking one item back out makes the selection incomplete again.
    Click("SlotRow/skyhawk");
    EXPECT_FALSE(IsShown("ButtonNext"));
}

TEST_F(Guides, APlayerWhoOwnsOnlyOneOfAnItemGoesOnWithThatOne) {
    store().SetInt("skyhawk", 1);
    store().SetInt("fireball", 3);
    Open("04_SupportSelect_TUT");
    // Up to two of each are asked for, limited by the stock: 1 and 3 owned make one SkyHawk and
    // two FireBalls.
    for (const std::string item : {"SkyHawk", "FireBall", "FireBall"}) {
        EXPECT_FALSE(IsShown("ButtonNext"));
        EXPECT_EQ(Target(), item);
        Click(item + "/ButtonMain");
    }
    EXPECT_TRUE(IsShown("ButtonNext"));
}

}  // namespace
}  // namespace Garvek
