/*
 * Presses the buttons of the main menu and checks the scene each leads to, what lands in the
 * store, and the sounds, uploads and clipboard text that follow. The fixture's store already holds
 * a player with progress, so a test sets just the keys it is about before it opens the menu. The
 * menu reads them as it opens or as a button is pressed, which is why changed keys are followed by
 * another Open or Follow.
 */
#include "combat/abilities/AbilityManager.h"
#include "combat/units/UnitTower.h"
#include "engine/widgets/Rect.h"
#include "frontend/MenuGame.h"
#include "level/building/TowerManager.h"

namespace Garvek {
namespace {

using MainMenu = MenuGame;

TEST_F(MainMenu, LeadsToEveryScreenAndEachLeadsBack) {
    const std::tuple<const char*, const char*, const char*> ways[] = {
        {"ButtonNewGame", "02_LevelSelect", "ButtonBack"},
        {"ButtonSettings", "08_Settings", "ButtonBack"},
        {"ButtonVideos", "09_Videos", "ExitButton"},
        {"ButtonLeaderboard", "06_Leaderboards", "CloseButton"},
        {"ButtonChallenges", "00_Challenge_Home", "CloseButton"},
    };
    for (const auto& [button, scene, back] : ways) {
        EXPECT_EQ(Follow("01_MainMenu", button), scene);
        Tap(back);
        EXPECT_EQ(Scene::Name(), "01_MainMenu") << scene;
    }
    // Each round trip presses two buttons but may sound one click, and the music has to play on
    // through all returns instead of starting anew.
    EXPECT_EQ(TimesHeard("ui/Click"), 5);
    EXPECT_EQ(TimesHeard("music/Menu"), 1);
    // The challenges are the last of the ways, so this shows that coming back from them leaves no
    // container behind.
    EXPECT_FALSE(ChallengeContainer::instance);
}

TEST_F(MainMenu, ChallengesStayLockedUpToLevelFive) {
    // Five is the highest level that still locks them.
    store().SetInt("highestLevel", 5);
    EXPECT_EQ(Follow("01_MainMenu", "ButtonChallenges"), "01_MainMenu");
    Tap("ChallengesLockedPopUp/ButtonOK");
    EXPECT_FALSE(IsShown("ChallengesLockedPopUp"));
}

TEST(Continue, BooksTheLevelThatItLoadsAndNotTheOneLastChosen) {
    const std::tuple<const char*, const char*, const char*> cases[] = {{"", "Underground_2", "Cavern Clash"},
                                                                       {"Desert_1", "Desert_1", "Outskirt Defence"}};
    for (const auto& [played, scene, title] : cases) {
        // A game for each case, so that no key of one reaches the next.
        TestGame game;
        game.store().SetString("User", "Ann");
        // A decoy from an earlier choice: Continue must overwrite it, or the level loaded and the
        // level booked would differ.
        game.store().SetString("nextScene", "City_9");
        // For a player who has played nothing the key stays absent, which is not the same as
        // storing an empty text.
        if (*played) game.store().SetString("scene", played);
        game.Open("01_MainMenu");
        game.Press(game.PointOn("ButtonContinueGame"));
        EXPECT_EQ(game.store().GetString("nextScene"), scene);
        EXPECT_EQ(game.store().GetString("textLevelName"), title);
    }
}

TEST_F(MainMenu, ContinueGivesTheStartingTowersOnlyToAPlayerWhoHasChosenNone) {
    const auto offered = [&] {
        Follow("01_MainMenu", "ButtonContinueGame");
        std::vector<std::string> names;
        for (const UnitTower* tower : TowerManager::GetBuildableList()) names.push_back(tower->unitName);
        return names;
    };
    EXPECT_THAT(offered(), testing::ElementsAre("Electrifying Glue Tower", "Gatling Tower", "Plasma Tower"));
    // Has to come before the second call of offered(), which presses the button again.
    EXPECT_EQ(TimesHeard("ui/Click"), 1);
    // EmptySlot stands for no tower and must be passed over, so two entries give one tower.
    store().SetString("selectedTower", "Gun Tower;EmptySlot");
    EXPECT_THAT(offered(), testing::ElementsAre("Gun Tower"));
}

TEST_F(MainMenu, ContinueTakesInNoItemThatIsGoneAndNoDifficultyThatIsLocked) {
    store().SetString("scene", "Winter_1");
    // One nuke is held but three are selected, so the limit comes to 1. Two poisons are selected
    // with none held, so that ability is left out altogether and the list has one entry.
    for (const auto& [key, count] :
         {std::pair{"nuke", 1}, {"nukeSelected", 3}, {"poisonSelected", 2}, {"difficulty", 3}})
        store().SetInt(key, count);
    Follow("01_MainMenu", "ButtonContinueGame");
    ASSERT_EQ(AbilityManager::GetAbilityList().size(), 1u);
    EXPECT_EQ(AbilityManager::GetAbility(0)->useLimit, 1);
    EXPECT_EQ(store().GetInt("difficulty"), 0);

    // The locked 3 was written back as 0 by the first Continue, so it has to be set again along
    // with the key that unlocks it.
    store().SetInt("difficulty", 3);
    store().SetFloat("difficulty1.2", 1);
    Follow("01_MainMenu", "ButtonContinueGame");
    EXPECT_EQ(store().GetInt("difficulty"), 3);
}

TEST_F(MainMenu, AsksForANameUntilOneIsGiven) {
    // Nine digits are what the intro makes up as a name, so the menu treats the player as still
    // unnamed.
    store().SetString("User", "123456789");
    Open("01_MainMenu");
    EXPECT_EQ(TextOf("ChangeNameUser"), "123456789");
    // The pop-up lies over the menu, so the button behind it cannot be clicked.
    EXPECT_ANY_THROW(Click("ButtonNewGame"));
    PressKey(Key::Backspace);
    Tap("ButtonConfirmChangeName");
    EXPECT_TRUE(IsShown("NamePopUp"));

    Click("ChangeNameUser");
    // Letters beyond ASCII must come through typing, the store and the request body unchanged.
    Type("Жанна");
    PressKey(Key::Enter);
    EXPECT_EQ(store().GetString("User"), "Жанна");
    EXPECT_FALSE(store().HasKey("IsDirty"));
    Await("the upload", [&] {
        // Searches all requests, since the menu also asks the backend for other things, in no
        // order the test relies on.
        return std::ranges::any_of(backend.requests(), [](auto& request) { return Contains(request.body, "Жанна"); });
    });
    Open("01_MainMenu");
    EXPECT_FALSE(IsShown("NamePopUp"));
}

TEST_F(MainMenu, TheBadgeGrowsWithTheNumberOfRunningChallenges) {
    // The look follows the number of digits, and from two digits on the badge is 10 wider.
    for (const auto& [count, look, extra] :
         {std::tuple{"1", 1, 0}, {"9", 1, 0}, {"10", 2, 10}, {"99", 2, 10}, {"100", 3, 10}}) {
        Answer({{"runningchallenges", count}});
        Open("01_MainMenu");
        AwaitShown("ActiveChallenges");
        const SceneObject& badge = Find("ActiveChallenges");
        const Vec2 shape = badge.GetComponent<Image>()->sprite->size;
        EXPECT_EQ(TextOf("ActiveChallengesText"), count);
        EXPECT_EQ(SpriteOf(badge), fmt::format("UI_Asset_Notification_{}", look));
        // At a height of 40 the sprite keeps its proportions: one twice as wide as high gives 80,
        // and with "10" the badge is 10 + 80 = 90 wide.
        EXPECT_FLOAT_EQ(Rect::Of(badge)->size().x, extra + 40 * shape.x / shape.y);
    }
    for (const char* reply : {"0", "-3", "<html>"}) {
        Answer({{"runningchallenges", reply}});
        Open("01_MainMenu");
        // A badge that stays hidden gives nothing to wait for, so the check comes once the
        // requests have settled.
        AwaitQuiet();
        EXPECT_FALSE(IsShown("ActiveChallenges")) << reply;
    }
}

TEST_F(MainMenu, SharesTheGamesPage) {
    Settings::Current().WEB_PAGE = "https://kestrix.example";
    Follow("01_MainMenu", "ButtonShare");
    EXPECT_THAT(clipboard(),
                testing::AllOf(testing::HasSubstr("ZORVANE: Kestrix"), testing::HasSubstr("https://kestrix.example")));
}

}  // namespace
}  // namespace Garvek
