/*
 * Checks which clips the level's cues play, how they share a fixed set of sources, and which of
 * them obey the music setting.
 */
#include "level/sound/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

constexpr auto scene =
    "[{name: Audio, AudioManager: {newWave: cues/NewWave, lostLife: cues/LostLife, playerWon: cues/PlayerWon}}]";

TEST(LevelSound, TheTwentyFirstCueCutsOffTheFirst) {
    TestGame game;
    game.OpenObjects(scene);
    // No clip is set for this cue, so it must not use up one of the 20 sources.
    AudioManager::OnBuildStart();
    for (int i = 0; i < 20; ++i) AudioManager::OnNewWave();
    AudioManager::OnLostLife();
    const auto& sources = AudioManager::instance->audioSourceList;
    EXPECT_EQ(sources.front()->clip->path, "cues/LostLife");
    EXPECT_EQ(sources.back()->clip->path, "cues/NewWave");
}

TEST(LevelSound, TheEndCuesAreSilentWithTheMusicOff) {
    TestGame game;
    // Mutes the winning cue but not the one for a new wave.
    game.store().SetInt("musicstate", 0);
    game.OpenObjects(scene);
    AudioManager::OnPlayerWon();
    AudioManager::OnNewWave();
    game.RunFrames();
    EXPECT_THAT(game.sounds(), testing::ElementsAre("cues/NewWave"));
}

}  // namespace
}  // namespace Garvek
