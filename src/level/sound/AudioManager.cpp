/*
 * Plays clips on a fixed pool of audio sources that OnCreate makes along with the shared instance.
 * PlaySound picks an idle source, moves it to the position and starts the clip; PlayCue does the
 * same for a clip named by its field. Without an instance or a clip, nothing happens.
 */
#include "level/sound/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "level/state/SavedKey.h"

namespace Garvek {
namespace {

constexpr int sourceCount = 20;

// A missing musicState counts as on; a stored 0 gives silence whatever the volume.
float MusicVolume() { return Saved().GetInt(SavedKey::musicState, 1) != 0 ? Saved().GetFloat(SavedKey::volume, 1) : 0; }

}  // namespace

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("playerWon", &AudioManager::playerWon)
        .Add("playerLost", &AudioManager::playerLost)
        .Add("lostLife", &AudioManager::lostLife)
        .Add("newWave", &AudioManager::newWave)
        .Add("waveCleared", &AudioManager::waveCleared)
        .Add("buildStart", &AudioManager::buildStart)
        .Add("buildComplete", &AudioManager::buildComplete)
        .Add("upgradeStart", &AudioManager::upgradeStart)
        .Add("upgradeComplete", &AudioManager::upgradeComplete)
        .Add("towerSold", &AudioManager::towerSold)
        .Add("perkPurchased", &AudioManager::perkPurchased)
        .Add("invalidAction", &AudioManager::invalidAction);
}

void AudioManager::OnCreate() {
    // The first manager stays in charge; a later one makes no sources.
    if (instance) return;
    instance = this;
    for (int i = 1; i <= sourceCount; ++i)
        audioSourceList.push_back(
            &CreateObject(fmt::format("AudioSource{}", i), &object()).AddComponent<AudioSource>());
}

void AudioManager::PlaySound(const Asset<Sound>& clip, Vec3 position) {
    if (!instance || !clip) return;
    AudioSource& source = instance->IdleSource();
    source.transform().SetPosition(position);
    source.clip = clip;
    // The two jingles count as music.
    if (clip == instance->playerWon || clip == instance->playerLost) source.SetVolume(MusicVolume());
    source.Play();
}

void AudioManager::PlayCue(Asset<Sound> AudioManager::*cue) {
    // The field is read only once an instance is known to exist.
    if (instance) PlaySound(instance.get()->*cue);
}

AudioSource& AudioManager::IdleSource() const {
    const auto idle = std::ranges::find_if(audioSourceList, [](AudioSource* source) { return !source->IsPlaying(); });
    // With all sources busy, the first is taken over. The list must not be empty here, which
    // OnCreate sees to.
    return idle != audioSourceList.end() ? **idle : *audioSourceList.front();
}

}  // namespace Garvek
