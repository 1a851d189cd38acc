#pragma once

#include <cstdint>

#include "level/Prelude.h"

namespace Garvek {

/// Randomness by place: the same seed and point always give the same value.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    std::uint32_t BitsAt(glm::ivec2 cell) const;
    /// 0..1, with features about one unit across.
    float At(Vec2 point) const;
    float SignedAt(Vec2 point) const { return 2 * At(point) - 1; }

private:
    std::uint32_t seed_;
};

}  // namespace Garvek
