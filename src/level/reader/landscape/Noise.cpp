/*
 * Hashes a seed and a cell into 32 mixed bits, and blends the values of the four cells around a
 * point into smooth noise.
 */
#include "level/reader/landscape/Noise.h"

namespace Garvek {

std::uint32_t Noise::BitsAt(glm::ivec2 cell) const {
    // Unsigned arithmetic wraps by definition, so negative cells beyond the map work too.
    std::uint32_t bits =
        seed_ + static_cast<std::uint32_t>(cell.x) * 0x9e3779b1u + static_cast<std::uint32_t>(cell.y) * 0x85ebca77u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return bits ^ (bits >> 15);
}

float Noise::At(Vec2 point) const {
    const Vec2 corner = glm::floor(point), share = glm::smoothstep(0.f, 1.f, point - corner);
    const auto value = [&](int x, int y) {
        // The top 24 bits fit a float exactly, which keeps the value below 1.
        return static_cast<float>(BitsAt(glm::ivec2(corner) + glm::ivec2(x, y)) >> 8) * 0x1p-24f;
    };
    return Lerp(Lerp(value(0, 0), value(1, 0), share.x), Lerp(value(0, 1), value(1, 1), share.x), share.y);
}

}  // namespace Garvek
