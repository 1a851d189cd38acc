#pragma once

#include <vector>

#include "engine/audio/Speakers.h"

namespace Engine {

/// Knows what is playing. It goes by the frames' real time and never asks the device, so the game behaves alike with
/// and without one.
class Mixer {
public:
    struct Manner {
        float volume = 1;
        bool loop = false;
        bool ignoresGlobalVolume = false;
    };

    /// Null for silence.
    void Connect(Speakers* speakers) { speakers_ = speakers; }

    void Advance(double realSeconds);
    double now() const { return now_; }

    /// No sound gives `Voice::None`.
    Voice Play(const Asset<Sound>& sound, Manner manner);
    bool IsPlaying(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

    float globalVolume() const { return globalVolume_; }
    void SetGlobalVolume(float volume);

private:
    struct Playing {
        Voice voice;
        Manner manner;
        double endsAt;
    };

    float Loudness(const Manner& manner) const;

    Speakers* speakers_ = nullptr;
    std::vector<Playing> playing_;
    long long voicesStarted_ = 0;
    double now_ = 0;
    float globalVolume_ = 1;
};

}  // namespace Engine
