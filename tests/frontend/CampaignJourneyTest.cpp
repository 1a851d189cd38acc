/*
 * Plays the whole game through clicks and typed text, from the intro through the selection and
 * shop screens into a level, and compares the store, the towers and the abilities with what was
 * chosen on the way. One journey starts with nothing preset and follows the guide's arrows; the
 * other presets a store, wins a level and starts the game again to see what was kept. The steps
 * depend on their order, since each GoTo clicks a button of the scene that the last one reached.
 */
#include <gmock/gmock.h>

#include "combat/abilities/AbilityManager.h"
#include "combat/units/UnitTower.h"
#include "engine/widgets/Image.h"
#include "frontend/Boxes.h"
#include "level/building/TowerManager.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/state/GameControl.h"
#include "playtest/TestPlayer.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

/// The whole game with no backend, worked only through input.
class CampaignJourney : public testing::Test, public TestGame {
protected:
    CampaignJourney() : TestGame({.frameSeconds = 0.1, .files = {}}) {}
    // Checked here so that it also covers a journey that ended early in an exception. It is an
    // EXPECT because GoogleTest's fatal assertions cannot stand in a destructor.
    ~CampaignJourney() override { EXPECT_THAT(Problems(), testing::IsEmpty()); }

    /// Clicks what must lead to that scene.
    void GoTo(std::string_view scene, std::string_view button) {
        Click(button);
        RunFrames(3);
        // Throws instead of recording a failure, because the later clicks would look for their
        // buttons in the wrong scene.
        if (Scene::Name() != scene) throw std::runtime_error(fmt::format("{} led to {}", button, Scene::Name()));
    }

    void Launch() {
        Open("00_Intro");
        RunUntil([this] { return IsShown("ButtonSkip"); });
        GoTo("01_MainMenu", "ButtonSkip");
    }

    /// Presses what the guide points at, and then `confirmation` if there is one, until it points at nothing.
    void FollowGuide(std::string_view confirmation = "") {
        // PointedAt is asked again before each press, so the loop follows the arrow as it moves.
        // After ten presses it gives up without an error, and it is left to the caller's next
        // steps to notice.
        for (int presses = 0; presses < 10 && !PointedAt().empty(); ++presses) {
            Click(PointOn(*PointedAt().front()));
            if (!confirmation.empty()) Click(confirmation);
        }
    }

    void PlayToTheEnd() {
        TestPlayer player(*this, std::nullopt, false);
        // A frame runs here only on a turn when the player did nothing. The limit ends a level
        // that never finishes, and the caller's check of playerWon then fails.
        for (int turn = 0; turn < 20'000 && !GameControl::IsGameOver(); ++turn)
            if (!player.Act()) RunFrames();
        TestApp::Run(5);
    }

    int BronzeStarsShown(std::string_view entry) {
        const auto stars = Find(fmt::format("{}/RecruitContent/StarBox", entry)).children();
        // Every child of the StarBox needs an Image with a sprite, as neither is checked for null.
        // With three children of which two show a sprite ending in "Bronze", the result is 2.
        return static_cast<int>(std::ranges::count_if(
            stars, [](SceneObject* star) { return star->GetComponent<Image>()->sprite->name.ends_with("Bronze"); }));
    }

    static std::vector<std::string> Buildable() {
        std::vector<std::string> names;
        for (const UnitTower* tower : TowerManager::GetBuildableList()) names.push_back(tower->unitName);
        return names;
    }
};

TEST_F(CampaignJourney, ANewcomerIsLedFromTheIntroToTheTutorialLevel) {
    Launch();
    Type("Mira");
    Click("ButtonConfirmChangeName");
    GoTo("02_LevelSelect_TUT", "ButtonNewGame");
    GoTo("03_TowerSelect_TUT", "Level1");
    FollowGuide();
    GoTo("04_DifficultySelect_TUT", "ButtonNext");
    GoTo("05_AbilityShop_TUT", "ButtonNext");
    FollowGuide("DealPopup1/BuyButton");
    GoTo("04_SupportSelect_TUT", "ButtonNext");
    FollowGuide();
    GoTo("Winter_1_Tutorial", "ButtonNext");
    EXPECT_TRUE(IsShown("AdviceBuild"));

    EXPECT_EQ(store().GetString("User"), "Mira");
    EXPECT_EQ(store().GetInt("Diamond"), 83'886'080 - 4 * 7);
    EXPECT_THAT(Buildable(), testing::UnorderedElementsAre("Electrifying Glue Tower", "Gatling Tower", "Plasma Tower"));
    for (const char* key : {"skyhawk", "skyhawkSelected", "fireball", "fireballSelected"})
        EXPECT_EQ(store().GetInt(key), 2) << key;
}

TEST_F(CampaignJourney, AVeteranEquipsWinsAndFindsItAllAfterARestart) {
    const int level = LevelNameMapping::LevelOf("Winter_2").value();
    const std::string entry = fmt::format("Level{}", level), nextEntry = fmt::format("Level{}", level + 1);
    for (const char* flag : {"GameInit", "store-tutorial-1"}) store().SetInt(flag, 1);
    // This opens the level itself but not the one after it: were the level 2, highestLevel would
    // be 1 and Level3 would still show its lock.
    store().SetInt("highestLevel", level - 1);
    store().SetString("User", "Mira");
    store().SetInt("Diamond", 600);
    store().SetInt("difficulty", 1);
    Launch();
    GoTo("02_LevelSelect", "ButtonNewGame");
    EXPECT_TRUE(IsShown(nextEntry + "/LockedOverlay"));
    GoTo("03_TowerSelect", entry);
    for (const char* button : {"UnlockSlot500", "SlotUnlock/ButtonBuy", "SlotUnlocked/ButtonBox"}) Click(button);
    const std::array towers{"Gatling Tower", "Plasma Tower", "Electrifying Glue Tower", "Hidden Missile Launcher"};
    for (const char* tower : towers) Click(PointOn(TowerBox(tower)));
    GoTo("04_DifficultySelect", "ButtonNext");
    Click("ButtonRecruit");
    GoTo("05_AbilityShop", "ButtonNext");
    for (const char* button : {"SupportItemsContainer/Nuke", "DealPopup1/BuyButton"}) Click(button);
    GoTo("04_SupportSelect", "ButtonNext");
    Click("Nuke/ButtonMain");
    GoTo("Winter_2", "ButtonNext");
    // The purchases on the way took 525 of the 600 set above.
    EXPECT_EQ(store().GetInt("Diamond"), 75);
    EXPECT_THAT(Buildable(), testing::UnorderedElementsAreArray(towers));
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(AbilityManager::GetAbilityList().size(), 1);
    EXPECT_EQ(AbilityManager::GetAbility(0)->name, "Nuke");

    PlayToTheEnd();
    ASSERT_TRUE(GameControl::instance->playerWon);
    // Kept in locals to be compared with what the screens show after the restart.
    const int stars = store().GetInt("tempStars"), balance = store().GetInt("Diamond");
    EXPECT_GT(stars, 0);
    EXPECT_GT(balance, 75);
    GoTo("02_LevelSelect", "EndScreen/ButtonContinue");
    EXPECT_EQ(BronzeStarsShown(entry), stars);

    Restart();
    Launch();
    GoTo("02_LevelSelect", "ButtonNewGame");
    EXPECT_EQ(BronzeStarsShown(entry), stars);
    // This entry was locked before the win, so reaching its tower selection shows that the
    // progress was kept too.
    GoTo("03_TowerSelect", nextEntry);
    EXPECT_EQ(std::ranges::count(SlotNames(), "-"), 4);
    EXPECT_EQ(TextOf("DiamondBox"), std::to_string(balance));
}

}  // namespace
}  // namespace Garvek
