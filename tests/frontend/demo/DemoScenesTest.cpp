/*
 * Walks through the demo menu, the perk tree outside a level and the test scene, using the pointer
 * as a player would. Follow opens a scene, presses a button there and returns the name of the
 * scene that is then open.
 */
#include "frontend/MenuGame.h"
#include "level/navigation/GameUtility.h"

namespace Garvek {
namespace {

using DemoScenes = MenuGame;

TEST(DemoMenu, PreviewsTheLevelUnderThePointerAndLoadsItOnAPress) {
    // An empty scene stands in for the level, because only the name of the loaded scene matters
    // here.
    TestGame game({.files = {{"scenes/Demo_Platform.yaml", "[]"}}});
    game.Open("Demo_Menu");
    const Image& preview = *game.Find("Preview").GetComponent<Image>();
    game.MoveTo(game.PointOn("ButtonLinear"));
    EXPECT_EQ(game.TextOf("Tooltip"), "A simple level with 3 linear paths");
    game.MoveTo(game.PointOn("ButtonBranchingPath"));
    EXPECT_TRUE(preview.enabled());
    EXPECT_EQ(preview.sprite->name, "Demo_BranchingPath");

    game.MoveTo({5, 5});
    EXPECT_FALSE(preview.enabled());
    EXPECT_EQ(game.TextOf("Tooltip"), "");
    // There is no release: the press alone has to load the level.
    game.Press(game.PointOn("ButtonPlatform"));
    EXPECT_EQ(Scene::Name(), "Demo_Platform");
}

TEST_F(DemoScenes, ThePerkTreeCanBeTriedOutsideALevel) {
    EXPECT_EQ(Follow("Demo_Menu", "ButtonPerks"), "Demo_Perks");
    // Each introduction page covers the tree until it is tapped, so both must go before a perk can
    // be chosen.
    for (const char* page : {"bioworker1", "bioworker2"}) {
        EXPECT_TRUE(IsShown(page));
        Tap("OverlayButton");
    }
    EXPECT_FALSE(IsShown("LifeItem"));
    for (const char* perk : {"Perk4", "Perk5", "Perk11", "Perk25"}) {
        // Read anew before each purchase, so each perk has to change the points by itself,
        // whatever it costs.
        const std::string points = TextOf("PerkPointItem");
        Tap(perk);
        Tap("ButtonPurchase");
        EXPECT_NE(TextOf("PerkPointItem"), points) << perk;
    }
    EXPECT_EQ(TextOf("PerkCount"), "Purchased Perk: 4");
    Tap("ButtonClose");
    EXPECT_EQ(Scene::Name(), "Demo_Menu");
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(DemoScenes, TheTestSceneSeedsEveryStarAndLeadsToTheIntro) {
    EXPECT_EQ(Follow("TestScene", "ButtonIntro"), "00_Intro");
    EXPECT_EQ(GameUtility::GetBestStars(30, 3), 3);
    // The highest level is 10 although level 30 has its stars: the two are stored independently.
    EXPECT_EQ(GameUtility::GetHighestLevel(), 10);
    EXPECT_EQ(diamonds(), 100);
}

}  // namespace
}  // namespace Garvek
