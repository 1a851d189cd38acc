/*
 * Ends levels with chosen amounts of life and checks what is booked in the saved store, the
 * resources and the events. Results stay in the store from one level to the next within a test, so
 * the order of the rows in the tables matters. Further tests cover challenge levels, the life
 * counter, restarts and the settings read when a level starts.
 */
#include "level/state/GameControl.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "level/resources/RscManager.h"
#include "level/state/Garvek.h"
#include "level/utilities/GameSpeed.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/PendingResults.h"
#include "support/Heard.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names the same catalogued level in the store and as the scene to open, so that the result is
// booked for it.
void EndWithLife(TestLevel& level, int life, int cap) {
    level.store().SetString("nextScene", TestLevel::catalogued);
    level.Start({.scene = TestLevel::catalogued, .control = fmt::format("life: {}, lifeCap: {}", life, cap)});
    GameControl::EndGame();
}

TEST(EndOfLevel, StarsFollowTheShareOfLifeLeft) {
    TestLevel level;
    // The shares are 0.92, 0.88, 0.62, 0.6 and 0: exactly 0.6 still earns one star, and no life
    // left earns none. The best share comes first, so that the worse ones after it have something
    // to overwrite.
    for (auto [life, cap, stars] : {std::tuple{23, 25, 3}, {22, 25, 2}, {31, 50, 2}, {30, 50, 1}, {0, 50, 0}}) {
        EndWithLife(level, life, cap);
        EXPECT_EQ(level.store().GetInt("tempStars"), stars) << life << " of " << cap;
    }
    EXPECT_EQ(level.store().GetFloat("difficulty3.0"), 0.92f) << "a worse result replaced the best";
}

TEST(EndOfLevel, EachStarPaysOncePerDifficulty) {
    TestLevel level;
    // On difficulty 2, 7 of 10 life earns two stars at 5 each. Full life then earns three but pays
    // only for the third, as the others were paid before. The unknown difficulty 77 pays nothing,
    // and a level lost with no life leaves the list empty.
    for (auto [difficulty, life, paid, total] : {std::tuple{2, 7, "5;5", 10},
                                                 {2, 10, "0;0;5", 15},
                                                 {0, 1, "1", 16},
                                                 {1, 1, "3", 19},
                                                 {3, 1, "10", 29},
                                                 {77, 10, "0;0;0", 29},
                                                 {3, 0, "", 29}}) {
        level.store().SetInt("difficulty", difficulty);
        EndWithLife(level, life, 10);
        EXPECT_EQ(level.store().GetString("tempDiamondsRewards"), paid);
        EXPECT_EQ(level.store().GetInt("Diamond"), total);
    }
}

TEST(EndOfLevel, WildSavedValuesDoNotOverflow) {
    constexpr int most = std::numeric_limits<int>::max();
    TestLevel level;
    // The counters start at the largest int, so adding a reward has to stop there; signed overflow
    // is undefined in C++.
    for (const char* key : {"Diamond", "Score", "highestLevel"}) level.store().SetInt(key, most);
    level.store().SetString("nextScene", TestLevel::catalogued);
    level.Start({.scene = TestLevel::catalogued, .control = "rscGainOnWin: [5, 5]"});
    GameControl::EndGame();
    for (const char* key : {"Diamond", "Score", "highestLevel"}) EXPECT_EQ(level.store().GetInt(key), most) << key;
}

TEST(EndOfLevel, HappensOnceAndALaterLossOfLifeDoesNotUndoAWin) {
    TestLevel level({.control = "rscGainOnWin: [7]"});
    Heard over(onGameOverE);
    GameControl::EndGame();
    GameControl::EndGame();
    GameControl::LostLife(99);
    // One event, and one payment of 7 on top of the starting 100, although the level was ended
    // twice and life then fell to 0.
    EXPECT_THAT(over.values, ElementsAre(true));
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(107, 0));
    EXPECT_EQ(GameControl::GetLife(), 0);
    EXPECT_TRUE(level.Logged("Game Over True    Over"));
}

TEST(EndOfLevel, ASceneOutsideTheCatalogueBooksNothingOnTheLastLevelChosen) {
    TestLevel level;
    // The store still names a level chosen earlier, while the scene that opens is a different one.
    level.store().SetString("nextScene", "City_1");
    level.Start({});
    GameControl::EndGame();
    EXPECT_TRUE(GameControl::instance->playerWon);
    for (const char* key : {"difficulty4.0", "highestLevel", "Diamond"}) EXPECT_FALSE(level.store().HasKey(key)) << key;
}

TEST(ChallengeLevel, StartsAsAFullLossAndEarnsOnlyTheHighestLevel) {
    TestLevel level;
    level.store().SetInt("Score", 8);
    // The container has to be there before the level starts, because the life cap then comes from
    // the challenge and not from the level's own 5.
    level.OpenObjects("[{name: ChallengeContainer, ChallengeContainer: {}}]");
    Challenge& challenge = ChallengeContainer::instance->challenge;
    challenge.uid = "c1";
    for (auto side : {Challenge::Side::P1, Challenge::Side::P2}) challenge.result(1, side).lostLife = 30;
    ChallengeContainer::instance->transferInfo.selectedLevelIndex = 2;

    EndWithLife(level, 5, 5);
    EXPECT_EQ(GameControl::GetLifeCap(), 70);
    ASSERT_EQ(PendingResults::All().size(), 1);
    // The whole cap is booked as lost, and EndGame does not change that.
    EXPECT_EQ(PendingResults::All()[0].update.levelLostLife, 70);
    EXPECT_EQ(level.store().GetInt("highestLevel"), 3);
    EXPECT_EQ(level.store().GetInt("tempStars"), 0);
    EXPECT_FALSE(level.store().HasKey("difficulty3.0"));

    // Coins rise from 100 to 105, but the score stays at the saved 8.
    RscManager::GainRsc(std::vector{5, 7});
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(105, 8));
    EXPECT_FALSE(RscManager::SpendRsc({3, 9})) << "the score is not charged, but it is compared";
}

TEST(Life, StaysWithinItsCap) {
    TestLevel level({.control = "life: 8, lifeCap: 10, capLife: true"});
    Heard life(onLifeChangedE);
    GameControl::GainLife(5);
    GameControl::GainLife(5);
    GameControl::ModifyLifeCap(-5);
    GameControl::ModifyLifeCap(2);
    GameControl::LostLife(0);
    GameControl::LostLife(9);
    // 8 + 5 stops at 10, and the second gain changes nothing and sends no event. Lowering the cap
    // to 5 pulls life down with it, raising it to 7 lifts life by 2, and a loss of 0 is silent.
    EXPECT_THAT(life.values, ElementsAre(10, 5, 7, 0));
    EXPECT_TRUE(GameControl::IsGameOver());
}

TEST(Life, RegeneratesOnceTheStoreExceedsOnePoint) {
    TestLevel level({.control = "life: 1, regenLife: true"});
    GameControl::ModifyLifeRegen(12.5f);
    GameControl::ModifyLifeRegenMultiplier(1);
    // After two frames the store has not yet passed one point, so life stays put; the third frame
    // turns it into a whole life.
    level.RunFrames(2);
    EXPECT_EQ(GameControl::GetLife(), 1);
    level.RunFrames(1);
    EXPECT_EQ(GameControl::GetLife(), 2);
}

TEST(GameSpeed, ARestartRunsAtNormalSpeedAndStep) {
    TestLevel level(TestLevel::Setup{});
    SetGameSpeed(3);
    GameControl::LostLife(4);
    GameControl::RestartLevel();
    level.RunFrames(2);
    // Scale and step belong to the engine's clock and not to the level, so the triple speed would
    // otherwise carry over into the restarted one.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_EQ(GameControl::GetLife(), 10);
    EXPECT_THAT(level.Problems(), IsEmpty());
}

TEST(LevelStart, FollowsTheSavedSoundSettings) {
    TestLevel level;
    // Both settings are saved before the start, which applies them: the first mutes the music
    // source, the second sets the global volume.
    level.store().SetInt("musicstate", 0);
    level.store().SetFloat("volume", 0.25f);
    level.Start({.objects = {"{name: SFX_Music, AudioSource: {}}"}});
    EXPECT_EQ(level.Get<AudioSource>("SFX_Music").volume(), 0);
    EXPECT_EQ(Audio::GlobalVolume(), 0.25f);
}

}  // namespace
}  // namespace Garvek
