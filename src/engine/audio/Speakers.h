#pragma once

#include "engine/audio/Sound.h"

namespace Engine {

/// Names one playing of a sound; it stays harmless after the sound has ended.
enum class Voice : long long { None };

/// Where the mixer's voices are heard. Volumes are 0..1. A voice that does not loop ends by itself.
class Speakers {
public:
    virtual ~Speakers() = default;

    virtual void Start(Voice voice, const Sound& sound, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace Engine
