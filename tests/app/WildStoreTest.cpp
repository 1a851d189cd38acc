/*
 * Plays the game on a store whose every known key holds one odd value, to show that damaged saves
 * neither stop play nor raise problems. Each parameter of the suite gives one value, which is
 * written under all the keys through the setter for its type. One test then goes from the intro
 * into a level, plays a wave and returns to the menu, and the other opens each scene and presses
 * buttons in it. The fixture is the game itself, so both tests drive the same store and scenes,
 * and its destructor judges the problems they gathered.
 */
#include <limits>
#include <variant>

#include <gmock/gmock.h>

#include "combat/databases/Ability_DB.h"
#include "engine/assets/Content.h"
#include "level/building/TowerManager.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/state/GameControl.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"
#include "playtest/TestPlayer.h"
#include "support/TestGame.h"
#include "ui/Monkey.h"

namespace Garvek {
namespace {

// The type held in the variant decides which setter of the store is used, and the name becomes the
// suffix of the test's name, so it must be unique and made of letters, digits or underscores.
struct Wild {
    const char* name;
    std::variant<int, float, std::string> value;
};

std::vector<std::string> KnownKeys() {
    using namespace SavedKey;
    std::vector<std::string> keys{
        highestLevel, score,       diamond,    playerUid,    user,          country,    uid,
        isDirty,      volume,      musicState, nextScene,    textLevelName, difficulty, selectedTower,
        shopOrigin,   backToScene, scene,      scoreOnStart, resetTotal,    tempStars,  tempDiamondsRewards};
    keys.insert(keys.end(),
                {"GameInit", "enterNickName", "lastRewardDate", "dealsJson", "leaderboardJson", "lastInvitationId",
                 "challenge-update-keys", "unbooked-invitations", "booked-invitations", "store-tutorial-1",
                 "challenge-tutorial-1", "challenge-home-tutorial-1", "DiamondSlotUnlock", "DiamondSlotUnlock500",
                 "DiamondSlotUnlock2000", "cameraHorizontalPositionX", "cameraVerticalPositionX", "cameraRotationX",
                 "cameraRotationY"});
    // These keys come from the ability list, so an ability added there is covered without a change
    // here.
    for (const Ability& item : Ability_DB::GetList()) keys.insert(keys.end(), {item.StockKey(), item.TakenInKey()});
    // The last argument runs through 1, 2 and 3 as the level changes: level 1 gives 2, level 2
    // gives 3 and level 3 gives 1. Each level thus has one star reward key per grade, not all
    // three.
    for (int level = 1; level <= LevelNameMapping::levelCount; ++level)
        for (int grade = 0; grade < 4; ++grade)
            keys.insert(keys.end(), {BestRatio(level, grade), StarReward(level, grade, 1 + level % 3)});
    return keys;
}

/// Every key holds the same value, which is of the wrong type for some keys and wild for the others.
class WildStore : public testing::TestWithParam<Wild>, public TestGame {
protected:
    WildStore() : TestGame({.frameSeconds = 0.1, .files = {}}) {}
    // The body runs while the TestGame base is still whole, so problems from any moment of the
    // test are caught, even after an ASSERT has cut it short.
    ~WildStore() override { EXPECT_THAT(Problems(), testing::IsEmpty()); }

    void Spoil() {
        const auto& value = GetParam().value;
        for (const std::string& key : KnownKeys()) {
            // Exactly one of the three pointers is set, as a variant holds one alternative at a
            // time.
            if (const auto* number = std::get_if<int>(&value)) store().SetInt(key, *number);
            if (const auto* number = std::get_if<float>(&value)) store().SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) store().SetString(key, *text);
        }
    }

    Monkey monkey{*this, 1};
};

TEST_P(WildStore, StillLeadsFromTheIntroToALevelThatCanBePlayed) {
    Spoil();
    Restart();
    Open("00_Intro");
    ASSERT_TRUE(monkey.FindMainMenu());
    Click("ButtonContinueGame");
    TestApp::Run(1);
    ASSERT_TRUE(GameControl::instance) << Scene::Name();

    TestPlayer player(*this, std::nullopt, false);
    // Ends at the second wave, at a defeat or after 3000 turns, whichever comes first, so a stuck
    // game fails below instead of hanging. Frames are run here only when the player had nothing to
    // do.
    for (int turn = 0; turn < 3000 && SpawnManager::GetCurrentWaveIndex() < 1 && !GameControl::IsGameOver(); ++turn)
        if (!player.Act()) RunFrames();
    EXPECT_THAT(TowerManager::GetActiveTowerList(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(SpawnManager::GetCurrentWaveIndex(), 1);

    GameControl::EndGame();
    TestApp::Run(10);
    EXPECT_TRUE(monkey.FindMainMenu());
}

TEST_P(WildStore, LetsEveryMenuOpenAndTakeClicks) {
    for (const std::string& scene : Content::List("scenes")) {
        // Spoilt anew for each scene, because the presses in the scene before may have written
        // sound values over the wild ones.
        Spoil();
        store().SetString(SavedKey::nextScene, "Winter_2");  // every way into the selection screens sets it
        store().DeleteKey(SavedKey::backToScene);            // and every way into the diamond store this
        Scene::Load(scene);
        RunFrames(2);
        for (int presses = 0; presses < 5; ++presses) monkey.PressAnyButton();
    }
}

using IntLimits = std::numeric_limits<int>;
using FloatLimits = std::numeric_limits<float>;

INSTANTIATE_TEST_SUITE_P(Values, WildStore,
                         testing::Values(Wild{"LargestInt", IntLimits::max()}, Wild{"SmallestInt", IntLimits::min()},
                                         Wild{"LargestFloat", FloatLimits::max()},
                                         Wild{"MinusInfinity", -FloatLimits::infinity()},
                                         Wild{"NaN", FloatLimits::quiet_NaN()},
                                         Wild{"LongText", std::string(20'000, 'W')},
                                         Wild{"MalformedText", "[{\"\xff\xc3;;-9e99:{0}%s/../\n"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Garvek
