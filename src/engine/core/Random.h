#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Seeded random numbers, the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// The one source that the rules of the game draw from.
    static Random& Game();
    /// For particles and other decoration, which must not change how a game goes.
    static Random& Visual();

    /// In [0, 1).
    float Value();
    /// Between the bounds, given in either order.
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// In [from, below); `from` when that is empty.
    int Range(int from, int below);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// A fresh 36-character UUID. It draws from neither source above.
std::string NewGuid();

}  // namespace Engine
