#pragma once

#include <span>

namespace Engine {

/// Turns the mix down while it would clip, and slowly up again afterwards.
class Limiter {
public:
    static constexpr float ceiling = 0.98f;

    /// Interleaved stereo.
    void Apply(std::span<float> samples);

private:
    float gain_ = 1;
};

}  // namespace Engine
