/*
 * Steps a 64-bit state and mixes it into the numbers that `Value` and `Range` hand out, while
 * `NewGuid` draws from the system's device instead.
 */
#include "engine/core/Random.h"

#include <random>

#include <fmt/format.h>

namespace Engine {

Random& Random::Game() {
    static Random source;
    return source;
}

Random& Random::Visual() {
    static Random source;
    return source;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// The top 24 bits fill a float's precision exactly, so the largest result is 1 - 2^-24 and never
// rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int from, int below) {
    if (below <= from) return from;
    // Widened first, since the span between far bounds overflows an `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

std::string NewGuid() {
    static std::random_device device;
    const std::uint32_t a = device(), b = device(), c = device(), d = device();
    // The 4 marks the version, and 0x8000 over 14 random bits the variant: 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, 0x8000 | (c >> 18),
                       c & 0xffff, d);
}

}  // namespace Engine
