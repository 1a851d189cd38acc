/*
 * Checks the level catalogue, the stars and ranks worked out from saved progress, and the way in
 * and out of the diamond store. The progress tests write the store directly and then ask
 * GameUtility.
 */
#include <gmock/gmock.h>

#include "level/navigation/GameUtility.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/navigation/Menu.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

TEST(LevelCatalogue, TheTutorialCountsAsLevelOneButIsNotItsScene) {
    EXPECT_EQ(LevelNameMapping::LevelOf("Winter_1_Tutorial"), 1);
    EXPECT_EQ(LevelNameMapping::SceneOf(1), "Winter_1");
    EXPECT_EQ(LevelNameMapping::TitleOf(*LevelNameMapping::LevelOf("City_9")), "City Drain");
    EXPECT_EQ(LevelNameMapping::TitleOf(0), "");
    EXPECT_EQ(LevelNameMapping::LevelOf("01_MainMenu"), std::nullopt);
}

TEST(Progress, StarsCountUpToTheHighestLevelHoweverWildThatIs) {
    TestGame game;
    // The key holds the level and then the difficulty. The ratios earn 3, 2 and 1 stars, so levels
    // 1 and 2 make 5 and all three make 6; a huge saved level must neither overflow nor count for
    // ages.
    for (auto [key, ratio] : {std::pair{"difficulty1.0", 1.f}, {"difficulty2.3", 0.62f}, {"difficulty3.1", 0.1f}})
        game.store().SetFloat(key, ratio);
    for (auto [highest, stars] : {std::pair{2, 5}, {-4, 0}, {std::numeric_limits<int>::max(), 6}}) {
        game.store().SetInt("highestLevel", highest);
        EXPECT_EQ(GameUtility::GetStarsTotal(), stars) << highest;
    }
}

TEST(Progress, EveryRankHasItsBadge) {
    TestGame game;
    // 71 and 72 lie on either side of the first threshold, and even the rank -1 below it has a
    // sprite.
    for (auto [stars, rank] : {std::pair{71, -1}, {72, 0}, {171, 1}, {252, 2}, {342, 3}}) {
        EXPECT_EQ(GameUtility::GetRank(stars), rank);
        EXPECT_TRUE(GameUtility::GetStarSprite(rank));
    }
    EXPECT_FALSE(GameUtility::GetStarSprite(4));
}

TEST(DiamondStore, ClosesToWhereItWasOpenedOrElseToTheMainMenu) {
    // The shipped screens, which their controllers run.
    TestGame game({.files = {{"scenes/Home.yaml", "[]"}}});
    game.Open("Home");
    // The steps share one game: the first close uses up the remembered scene, so the second falls
    // back to the main menu.
    for (auto [step, scene] : {std::pair{&Menu::ShowStore, "07_DiamondStore"},
                               {&Menu::CloseDiamondStore, "Home"},
                               {&Menu::CloseDiamondStore, "01_MainMenu"}}) {
        step();
        game.RunFrames();
        EXPECT_EQ(Scene::Name(), scene);
    }
}

}  // namespace
}  // namespace Garvek
