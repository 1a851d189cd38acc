/*
 * Checks the level list: which entries are open, where the list is scrolled, which stars it shows
 * and what a click saves for later screens. Progress comes from "highestLevel", and results from
 * keys such as "difficulty2.1", level first and difficulty second. The screen reads both on
 * opening, so each case writes the store and then opens it again. LevelChoice uses a fresh
 * TestGame per case, so nothing saved by one choice reaches the next.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Rect.h"
#include "frontend/MenuGame.h"
#include "level/navigation/LevelNameMapping.h"

namespace Garvek {
namespace {

class LevelSelect : public MenuGame {
protected:
    // Builds an object path: level 4 with "/NewBanner" gives "Level4/NewBanner".
    static std::string Entry(int level, std::string_view part = "") { return fmt::format("Level{}{}", level, part); }

    // Stars are told apart by sprite: a lit one ends with the given metal, so the others in the
    // box are not counted.
    int StarsOf(int level, std::string_view group, std::string_view metal) {
        const auto stars = Find(Entry(level, fmt::format("/{}/StarBox", group))).children();
        return static_cast<int>(
            std::ranges::count_if(stars, [&](auto* star) { return SpriteOf(*star).ends_with(metal); }));
    }
};

TEST_F(LevelSelect, OpensOneLevelBeyondThoseWonAndBringsItIntoView) {
    for (const int won : {0, 3, 17, 29, 30}) {
        store().SetInt("highestLevel", won);
        Open("02_LevelSelect");
        for (int level = 1; level <= 30; ++level) {
            // With 3 levels won, 1 to 4 are open and 5 to 30 locked, while the banner is on 4 and
            // the locked ones after it.
            EXPECT_EQ(Find(Entry(level)).GetComponent<Button>()->interactable, level <= won + 1) << level;
            EXPECT_EQ(IsShown(Entry(level, "/LockedOverlay")), level > won + 1) << level;
            EXPECT_EQ(IsShown(Entry(level, "/NewBanner")), level > won) << level;
        }
        // After the last win there is no level 31, so level 30 has to be in view.
        const Rect& newest = *Rect::Of(Find(Entry(std::min(won + 1, 30))));
        // Left and right edge must both lie within the 1366 wide window; an entry half scrolled
        // out fails.
        EXPECT_GT(newest.WorldCorner(0).x, 0) << won;
        EXPECT_LT(newest.WorldCorner(2).x, 1366) << won;
    }
}

TEST_F(LevelSelect, ShowsTheCataloguesTitles) {
    Open("02_LevelSelect");
    for (int level = 1; level <= 30; ++level)
        EXPECT_EQ(TextOf(Entry(level, "/TextLevelName")), LevelNameMapping::TitleOf(level));
}

TEST_F(LevelSelect, StarsFollowTheBestResultAndThreeOnLegendRevealInsane) {
    store().SetFloat("difficulty2.1", 0.62f);
    store().SetFloat("difficulty2.3", 0.1f);
    // The steps are any result above zero seen here for one star, 0.62 for two and 0.92 for three;
    // 0.919 still gives two.
    for (const auto& [result, stars] : {std::pair{0.f, 0}, {0.3f, 1}, {0.62f, 2}, {0.919f, 2}, {0.92f, 3}}) {
        store().SetFloat("difficulty2.2", result);
        Open("02_LevelSelect");
        EXPECT_EQ(StarsOf(2, "LegenContent", "Gold"), stars) << result;
        EXPECT_EQ(IsShown("Level2/InsaneMode"), stars == 3) << result;
        // Six earlier results of three stars make 18, and the two set above add 2 for 0.62 and 1
        // for 0.1. With three on Legend the total is 24.
        EXPECT_EQ(TextOf("TopStarBox"), std::to_string(6 * 3 + 3 + stars));
    }
    EXPECT_EQ(StarsOf(2, "RecruitContent", "Bronze"), 3);
    EXPECT_EQ(StarsOf(2, "SoldierContent", "Silver"), 2);
    // The Insane row is still on show because the last case of the loop reached three stars.
    EXPECT_EQ(StarsOf(2, "InsaneMode", "Insane"), 1);
}

TEST(LevelChoice, IsSavedForTheScreensThatFollow) {
    // Until the first win, Level1 leads to the tutorial scene, and afterwards to the ordinary one.
    // With 3 won, Level5 is locked, so its click saves neither scene nor title.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "Level1", "Winter_1_Tutorial", "Baptism by Fire"},
        {1, "Level1", "Winter_1", "Baptism by Fire"},
        {3, "Level4", "City_1", "Canal Assault"},
        {3, "Level5", "", ""}};
    for (const auto& [won, entry, scene, title] : cases) {
        TestGame game;
        game.store().SetInt("highestLevel", won);
        game.Open("02_LevelSelect");
        game.Click(entry);
        EXPECT_EQ(game.store().GetString("nextScene"), scene);
        EXPECT_EQ(game.store().GetString("textLevelName"), title);
    }
}

TEST_F(LevelSelect, TheHelpPagesThroughAndCloses) {
    Follow("02_LevelSelect", "HelpButton");
    for (int page = 0; page < 3; ++page) Tap("ButtonContinue");
    EXPECT_FALSE(IsShown("Canvas_Tutorial"));
}

}  // namespace
}  // namespace Garvek
