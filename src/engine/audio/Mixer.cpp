/*
 * Tracks what is playing by its own clock: a voice gets its end time when it starts, and advancing
 * the clock drops those that are due. Connected speakers are told of starts, stops and volumes but
 * never asked.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Math.h"

namespace Engine {

void Mixer::Advance(double realSeconds) {
    now_ += realSeconds;
    // A sound of 2 seconds started at 10 goes once the clock reaches 12; a looping one stays until
    // `Stop`.
    std::erase_if(playing_, [this](const Playing& playing) { return !playing.manner.loop && playing.endsAt <= now_; });
}

Voice Mixer::Play(const Asset<Sound>& sound, Manner manner) {
    if (!sound) return Voice::None;
    // Counting up first makes the first voice 1, which keeps 0 for `Voice::None`.
    const Voice voice{++voicesStarted_};
    playing_.push_back({voice, manner, now_ + sound->seconds});
    if (speakers_) speakers_->Start(voice, *sound, Loudness(manner), manner.loop);
    return voice;
}

bool Mixer::IsPlaying(Voice voice) const {
    return std::ranges::find(playing_, voice, &Playing::voice) != playing_.end();
}

void Mixer::SetVolume(Voice voice, float volume) {
    const auto playing = std::ranges::find(playing_, voice, &Playing::voice);
    if (playing == playing_.end()) return;
    playing->manner.volume = volume;
    if (speakers_) speakers_->SetVolume(voice, Loudness(playing->manner));
}

void Mixer::Stop(Voice voice) {
    // The erased count serves as a flag, so a voice that has already ended is not passed to the
    // speakers.
    const bool stopped = std::erase_if(playing_, [voice](const Playing& playing) { return playing.voice == voice; });
    if (stopped && speakers_) speakers_->Stop(voice);
}

void Mixer::SetGlobalVolume(float volume) {
    globalVolume_ = Clamp01(volume);
    if (!speakers_) return;
    for (const Playing& playing : playing_) speakers_->SetVolume(playing.voice, Loudness(playing.manner));
}

float Mixer::Loudness(const Manner& manner) const {
    return Clamp01(manner.volume) * (manner.ignoresGlobalVolume ? 1 : globalVolume_);
}

}  // namespace Engine
