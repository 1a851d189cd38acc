/*
 * Lets the rest of the level sound a cue without holding the component. The static handlers each
 * pass PlayCue a pointer to a clip field, which is looked up in the shared instance, so they may
 * be called in scenes that have none.
 */
#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "level/Prelude.h"

namespace Engine {
// Enough for the references below; the source file includes the full type.
class AudioSource;
}

namespace Garvek {

/// Plays the level's short cues. A scene without one stays silent.
class AudioManager : public Component {
public:
    // Set by the first OnCreate to run; until then the handlers do nothing.
    static inline Ref<AudioManager> instance;

    // Filled in OnCreate, not from the described fields.
    std::vector<Ref<AudioSource>> audioSourceList;
    // A cue left empty is skipped by PlaySound.
    Asset<Sound> playerWon, playerLost, lostLife, newWave, waveCleared;
    Asset<Sound> buildStart, buildComplete, upgradeStart, upgradeComplete, towerSold;
    Asset<Sound> perkPurchased, invalidAction;

    static void Describe(Fields<AudioManager>& fields);
    void OnCreate() override;

    static void PlaySound(const Asset<Sound>& clip, Vec3 position = origin);

    static void OnPlayerWon() { PlayCue(&AudioManager::playerWon); }
    static void OnPlayerLost() { PlayCue(&AudioManager::playerLost); }
    static void OnLostLife() { PlayCue(&AudioManager::lostLife); }
    static void OnNewWave() { PlayCue(&AudioManager::newWave); }
    static void OnWaveCleared() { PlayCue(&AudioManager::waveCleared); }
    static void OnBuildStart() { PlayCue(&AudioManager::buildStart); }
    static void OnBuildComplete() { PlayCue(&AudioManager::buildComplete); }
    static void OnUpgradeStart() { PlayCue(&AudioManager::upgradeStart); }
    static void OnUpgradeComplete() { PlayCue(&AudioManager::upgradeComplete); }
    static void OnTowerSold() { PlayCue(&AudioManager::towerSold); }
    static void OnPerkPurchased() { PlayCue(&AudioManager::perkPurchased); }
    static void OnInvalidAction() { PlayCue(&AudioManager::invalidAction); }

private:
    static void PlayCue(Asset<Sound> AudioManager::*cue);
    // Falls back to the first source when none is idle.
    AudioSource& IdleSource() const;
};

}  // namespace Garvek
