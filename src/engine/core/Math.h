#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Every helper is total: no input gives a NaN.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float pi = 3.14159265f;
inline constexpr float radiansPerDegree = pi / 180;
inline constexpr float degreesPerRadian = 180 / pi;

inline const Vec3 origin{0, 0, 0};
inline const Vec3 rightAxis{1, 0, 0};
inline const Vec3 upAxis{0, 1, 0};
inline const Vec3 forwardAxis{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

/// With crossed bounds, `low` wins below it and `high` wins otherwise.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

/// `share` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// To the nearest whole number, halves to even.
inline float Round(float value) { return std::rint(value); }

/// Toward zero, saturating at the ends of `int`; a NaN gives 0.
int TruncateToInt(float value);
inline int RoundToInt(float value) { return TruncateToInt(Round(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// Stops at the ends of `int`, for balances that a saved value or a reply may have left near them.
constexpr int SaturatingAdd(int value, long long change) {
    return static_cast<int>(
        Clamp<long long>(value + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

/// Whether two points are the same but for rounding.
inline bool Coincide(Vec3 a, Vec3 b) { return SquaredLength(a - b) < 1e-10f; }

/// A vector too short to have a direction gives zero.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// The unsigned angle, 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Applied z, then x, then y. Yaw 90 faces +x; positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }

/// The inverse of `Euler`, each angle in 0..360. Looking straight up or down, the roll is folded into the yaw.
Vec3 EulerAngles(Quat rotation);

inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * radiansPerDegree, axis); }

/// Faces along `direction` without roll; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);

/// Along the shorter arc; `share` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float share);

struct Ray {
    Vec3 start{0};
    Vec3 direction{0, 0, 1};  ///< unit length

    Vec3 At(float distance) const { return start + direction * distance; }
};

}  // namespace Engine
