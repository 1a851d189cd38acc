/*
 * Packs support items into the four slots and checks the counts on screen against those in the
 * store. The stock lies under the item's lower case name and the packed number under the same name
 * with "Selected" added. Boxes carry the capitalised name and filled slots the lower case one,
 * which is how the paths below tell them apart.
 */
#include "frontend/Boxes.h"
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

class SupportSelect : public MenuGame {
protected:
    SupportSelect() { store().SetString("nextScene", "Winter_1"); }

    // One click packs one item; clicks beyond the stock are harmless and have no effect.
    void Take(const std::string& item, int times = 1) {
        while (times-- > 0) Click(item + "/ButtonMain");
    }
};

TEST_F(SupportSelect, ItemsMoveBetweenBoxAndSlotAndTheStockStays) {
    store().SetInt("nuke", 3);
    Open("04_SupportSelect");
    Take("Poison");
    Take("Nuke", 4);
    // Poison is not in stock and the fourth nuke does not exist, so one slot is filled, with three
    // nukes.
    EXPECT_THAT(SlotNames(), ElementsAre("nuke", "-", "-", "-"));
    EXPECT_EQ(TextOf("nuke/PriceText"), "3");
    EXPECT_EQ(TextOf("Nuke/PriceText"), "0");
    EXPECT_FLOAT_EQ(Find("Nuke/TowerImage").GetComponent<Image>()->color.a, 0.2f);
    EXPECT_EQ(store().GetInt("nukeSelected"), 3);
    // Packing only reserves; the stock itself does not shrink.
    EXPECT_EQ(store().GetInt("nuke"), 3);

    for (int i = 0; i < 3; ++i) Click("SlotRow/nuke");
    EXPECT_THAT(SlotNames(), testing::Each("-"));
    EXPECT_EQ(TextOf("Nuke/PriceText"), "3");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().GetInt("nukeSelected", -1), 0);
}

TEST_F(SupportSelect, AFullRowTakesMoreOfItsKindsButNoOther) {
    const std::array items{"SkyHawk", "FireBall", "IceBall", "Thunder", "PowerUp"};
    for (const char* item : items) store().SetInt(ToLower(item), 2);
    Open("04_SupportSelect");
    for (const char* item : items) Take(item);
    Take("FireBall");
    // The fifth kind finds no slot, but the second FireBall joins the one already packed, as a
    // slot holds a kind and not a single item.
    EXPECT_THAT(SlotNames(), ElementsAre("skyhawk", "fireball", "iceball", "thunder"));
    EXPECT_EQ(store().GetInt("fireballSelected"), 2);
    EXPECT_FALSE(store().HasKey("powerupSelected"));
    EXPECT_EQ(TextOf("PowerUp/PriceText"), "2");
    Click("PowerUp/InfoButton");
    EXPECT_EQ(TextOf("AbilityInformation/TowerName"), "PowerUp");
}

TEST_F(SupportSelect, EveryVisitStartsEmptyAndAsksBeforePlayingSo) {
    store().SetInt("nuke", 3);
    store().SetInt("nukeSelected", 2);
    Open("04_SupportSelect");
    // The two nukes packed on an earlier visit are dropped, and the box offers the full stock
    // again.
    EXPECT_EQ(store().GetInt("nukeSelected", -1), 0);
    EXPECT_EQ(TextOf("Nuke/PriceText"), "3");
    // With nothing packed, ButtonNext raises a question first: going back stays here, and only
    // ButtonPlay starts the level.
    Tap("ButtonNext");
    Tap("PopupButtonBack");
    EXPECT_EQ(Scene::Name(), "04_SupportSelect");
    Tap("ButtonNext");
    Tap("ButtonPlay");
    EXPECT_EQ(Scene::Name(), "Winter_1");
}

TEST_F(SupportSelect, LeadsBackToTheShop) {
    EXPECT_EQ(Follow("04_SupportSelect", "ButtonBack"), "05_AbilityShop");
    EXPECT_EQ(Follow("04_SupportSelect_TUT", "ButtonBack"), "05_AbilityShop_TUT");
}

}  // namespace
}  // namespace Garvek
