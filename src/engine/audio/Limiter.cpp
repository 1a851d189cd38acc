#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Recovers in about a quarter of a second. Much faster, and the gain would follow the waves and distort them.
constexpr float recoveryPerSample = 1e-4f;

}  // namespace

void Limiter::Apply(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        gain_ += (1 - gain_) * recoveryPerSample;
        if (peak * gain_ > ceiling) gain_ = ceiling / peak;
        samples[i] *= gain_;
        samples[i + 1] *= gain_;
    }
}

}  // namespace Engine
