/*
 * Plays a component's clip through the platform's mixer and keeps the voice that the mixer
 * returns. Stopping, volume changes and queries all go by that voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/platform/Platform.h"

namespace Engine {
namespace {

Mixer& TheMixer() { return Platform::Current().mixer; }

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("loop", &AudioSource::loop)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Add("volume", &AudioSource::volume_)
        .Action("Play", &AudioSource::Play);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { TheMixer().Stop(voice_); }

void AudioSource::SetVolume(float volume) {
    // The clamped value is stored even while nothing plays, so the next `Play` starts with it.
    volume_ = Clamp01(volume);
    TheMixer().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    TheMixer().Stop(voice_);
    // Nothing would ever stop the sound of a source that is switched off.
    if (enabled() && object().activeInHierarchy()) voice_ = TheMixer().Play(clip, {.volume = volume_, .loop = loop});
}

bool AudioSource::IsPlaying() const { return TheMixer().IsPlaying(voice_); }

// The returned voice is not kept, so neither `OnDisable` nor a later `SetVolume` on this source
// reaches the sound.
void AudioSource::PlayOneShot(const Asset<Sound>& sound) { TheMixer().Play(sound, {.volume = volume_}); }

float Audio::GlobalVolume() { return TheMixer().globalVolume(); }
void Audio::SetGlobalVolume(float volume) { TheMixer().SetGlobalVolume(volume); }

}  // namespace Engine
