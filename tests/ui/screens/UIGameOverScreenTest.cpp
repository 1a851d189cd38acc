/*
 * Plays levels to a forced end and checks what the end screen shows, what it books in the store,
 * and where its buttons lead. Play readies the stored score and the level's resources, and End
 * wins or loses and waits for the screen. The later tests cover the stars, playing on for
 * diamonds, and a challenge, whose result is kept apart from the player's own score.
 */
#include "ui/screens/UIGameOverScreen.h"

#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/PendingResults.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

class LevelEnd : public PlayedLevelTest {
protected:
    static constexpr int scoreOnStart = 10000;

    void Play(int difficulty, int collected, int coins, const std::string& others = "") {
        store().SetInt("Score", scoreOnStart);
        store().SetInt("difficulty", difficulty);
        Enter("", others);
        // Set after Enter, so that these amounts are booked and not those the level starts with.
        // The second resource is the running score, which includes the score on start; only the
        // part above it counts as collected.
        RscManager::GetResourceList() = {coins, scoreOnStart + collected};
    }

    void End(bool won) {
        // Losing all the lives that are left ends the game at once, without a wave.
        won ? GameControl::EndGame() : GameControl::LostLife(GameControl::GetLife());
        Run(0.3);
    }
};

TEST_F(LevelEnd, BooksTheCoinsAndTheBonuses) {
    // The bonus is a share of collected plus coins: 25% at difficulty 1, 50% at 2, 100% at 3, and
    // nothing at 0 or 7. A win adds a sum by difficulty. In the first case 300 + 150 = 450, the
    // bonus is 225, and 2000 for the win makes 2675. In the second, a quarter of 101 is cut to 25,
    // and a loss adds no more: 126.
    const struct {
        bool won;
        int difficulty, collected, coins, bonus, total;
    } cases[] = {
        {true, 2, 300, 150, 225, 2675}, {false, 1, 101, 0, 25, 126}, {true, 0, 10, 5, 0, 515},
        {true, 3, 10, 5, 15, 4030},     {true, 7, 10, 5, 0, 15},
    };
    for (const auto& [won, difficulty, collected, coins, bonus, total] : cases) {
        Play(difficulty, collected, coins);
        End(won);
        EXPECT_EQ(TextOf("XPDifficultyBonus"), std::to_string(bonus));
        EXPECT_EQ(TextOf("XPTotal"), std::to_string(total));
        EXPECT_EQ(store().GetInt("Score"), scoreOnStart + total);
        EXPECT_EQ(store().GetInt("ResetTotal"), total - collected);
        EXPECT_EQ(IsShown("ButtonContinue"), won);
        EXPECT_EQ(IsShown("ButtonPlayOn"), !won);
    }
}

TEST_F(LevelEnd, TheTitleDropsTheLevelsNumber) {
    // A short number goes with its dot and blank, but "1234." stays, as does a name that is only a
    // number. The blank at the end of "1234. Odd " is dropped.
    for (const auto& [saved, title] : {std::pair<std::string, std::string>{"12. City Offensive", "City Offensive"},
                                       {"1234. Odd ", "1234. Odd"},
                                       {"12", "12"},
                                       {"", ""}}) {
        store().SetString("textLevelName", saved);
        Play(0, 0, 0);
        End(true);
        EXPECT_EQ(TextOf("ForeGround_Image_Green"), "LEVEL - " + title + " - COMPLETED");
    }
}

TEST_F(LevelEnd, ShowsTheStarsAndWhatEachPaid) {
    // The first star counts as paid already, so only the second shows diamonds, and losing a
    // quarter of the lives costs the third.
    store().SetInt("starReward.level1.difficulty2.star1", 1);
    store().SetInt("difficulty", 2);
    Open("Winter_1");
    GameControl::LostLife(GameControl::GetLife() / 4);
    End(true);
    EXPECT_EQ(SpriteOf("StarIcon2"), "UI_Icon_StarGold");
    EXPECT_EQ(SpriteOf("StarIcon3"), "UI_Icon_StarEmpty");
    EXPECT_FALSE(IsShown("StarIcon1/TextAmountDiamond"));
    EXPECT_TRUE(IsShown("StarIcon2/TextAmountDiamond"));
    EXPECT_EQ(TextOf("DiamondsEarned"), "5");

    for (const std::string topic : {"StarsEarned", "CoinsLeft", "DifficultyBonus", "LevelCompleteBonus"}) {
        Tap("Text_" + topic + "/InfoButton");
        Tap(topic + "/ButtonBox");
    }
    Tap("ButtonContinue");
    EXPECT_EQ(Scene::Name(), "02_LevelSelect");
}

TEST_F(LevelEnd, APlayOnIsPaidOnceAndReplaysTheWave) {
    store().SetInt("Diamond", 40);
    Play(1, 101, 0);
    GameControl::instance->life = 2;
    Tap("ButtonSpawn");
    ASSERT_TRUE(RunUntil(GameControl::IsGameOver, 60));
    Run(0.3);
    EXPECT_EQ(TextOf("LifeAmount"), "2");
    EXPECT_EQ(TextOf("LastWave"), "1");

    // The point is taken before the first click, so that the second lands on the same place even
    // if the button has gone. Only 20 of the 40 diamonds may be spent.
    const Vec2 playOn = PointOn("ButtonPlayOn");
    Click(playOn);
    Click(playOn);
    EXPECT_EQ(TextOf("DiamondContent"), "20");
    // Playing on takes the difficulty bonus of 25 back out of the score and leaves the 101
    // collected. The next defeat books it again, once: 10126.
    EXPECT_EQ(store().GetInt("Score"), scoreOnStart + 101);
    EXPECT_EQ(TextOf("LifeItem"), "2/20");

    ASSERT_TRUE(RunUntil(GameControl::IsGameOver, 60));
    Run(0.3);
    EXPECT_EQ(TextOf("LastWave"), "1");
    EXPECT_EQ(store().GetInt("Score"), scoreOnStart + 126);
    Tap("ButtonPlayOn");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().GetInt("Diamond", -1), 0);
}

TEST_F(LevelEnd, APlayOnWithoutTheDiamondsChangesNothing) {
    // One diamond less than a play-on costs.
    store().SetInt("Diamond", 19);
    Play(0, 0, 0);
    End(false);
    Tap("ButtonPlayOn");
    Tap("OKButtonBox");
    EXPECT_TRUE(GameControl::IsGameOver());
    EXPECT_EQ(store().GetInt("Diamond"), 19);

    const auto clicksHeard = std::ranges::count(sounds(), "ui/Click");
    Tap("ButtonPlayOn");
    Tap("ButtonGetMore");
    EXPECT_EQ(std::ranges::count(sounds(), "ui/Click"), clicksHeard + 2);
    EXPECT_TRUE(store().HasKey("backToScene"));
}

TEST_F(LevelEnd, AChallengeKeepsItsResultAndLeadsOnlyBack) {
    OpenObjects("- ChallengeContainer: {}");
    ChallengeContainer::instance->challenge.uid = "match";
    ChallengeContainer::instance->transferInfo.selectedLevelIndex = 1;
    Play(0, 0, 40);
    Tap("ButtonMenu");
    EXPECT_FALSE(IsShown("PauseScreen/ButtonRestart"));
    Tap("ButtonResume");

    GameControl::LostLife(7);
    End(true);
    ASSERT_FALSE(PendingResults::All().empty());
    // 40 coins and 500 for a win at difficulty 0; the stored score stays as it was.
    EXPECT_EQ(PendingResults::All().back().update.levelScore, 540);
    EXPECT_EQ(PendingResults::All().back().update.levelLostLife, 7);
    EXPECT_EQ(store().GetInt("Score"), scoreOnStart);
    for (const std::string way : {"ButtonRestart", "ButtonMainMenu", "ButtonPlayOn"})
        EXPECT_FALSE(IsShown("WaysOut/" + way));
    Tap("ButtonContinue");
    EXPECT_EQ(Scene::Name(), "01_Challenge_Main");
}

}  // namespace

}  // namespace Garvek
