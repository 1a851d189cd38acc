/*
 * A colour value with arithmetic channel by channel, alpha included, usable at compile time;
 * results are not clamped and may leave 0..1.
 */
#pragma once

namespace Engine {

/// sRGB with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too: white minus red gives {0, 1, 1, 0}.
    constexpr Color operator-(Color o) const { return *this + o * -1; }

    static const Color white, black, red, green, clear;
};

// Defined after the class, since `Color` is incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace Engine
