#pragma once

#include <memory>

#include "engine/audio/Speakers.h"

namespace Engine {

/// The system's sound output.
class SoundDevice final : public Speakers {
public:
    /// Null, with a line in the log, when there is none.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice() override;

    void Start(Voice voice, const Sound& sound, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    struct State;

    SoundDevice();

    std::unique_ptr<State> state_;
};

}  // namespace Engine
