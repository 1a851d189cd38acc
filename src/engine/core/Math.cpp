/*
 * Converts between directions, quaternions and Euler angles and measures angles, with guards
 * against rounding and zero lengths. `EulerAngles` takes apart what `Euler` composes, while
 * `LookRotation` builds its quaternion straight from the direction. No state is kept between
 * calls.
 */
#include "engine/core/Math.h"

namespace Engine {
namespace {

float PositiveDegrees(double radians) {
    // Rounding away the noise of the trip through a quaternion gives back 90, not 89.99999, and 0, not 359.99997.
    const double degrees = std::round(radians * 180 / 3.14159265358979323846 * 1e4) / 1e4;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees + 0.0);
}

}  // namespace

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // Clamped as a double, because the largest `int` has no exact `float`: it would round up to
    // 2147483648, which the cast cannot take.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    if (lengths < 1e-15f) return 0;
    return std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * degreesPerRadian;
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, so the sign is dropped.
    const float closeness = std::abs(glm::dot(a, b));
    return closeness > 0.999999f ? 0 : 2 * std::acos(closeness) * degreesPerRadian;
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, upAxis) * AngleAxis(pitch, rightAxis) * AngleAxis(roll, forwardAxis);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // `level` is the cosine of the pitch. Near 0 the forward axis no longer shows the yaw, so the
    // right axis gives it.
    if (level < 1e-4) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    if (forward == origin) return noRotation;

    // Half-angle identities give yaw and pitch without trigonometry; every creep and shot calls this all the time.
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    Vec2 yaw{1, 0};
    // Both forms are proportional to the cosine and sine of half the yaw. Straight back, (0, 0,
    // -1), the second gives (0, 2), where the first would give (0, 0), which cannot be normalized.
    if (level > 1e-6f)
        yaw = glm::normalize(forward.z >= 0 ? Vec2(level + forward.z, forward.x) : Vec2(forward.x, level - forward.z));
    const Vec2 pitch = glm::normalize(Vec2(1 + level, -forward.y));
    return {yaw.x * pitch.x, yaw.x * pitch.y, yaw.y * pitch.x, -yaw.y * pitch.y};
}

Quat Slerp(Quat from, Quat to, float share) { return glm::normalize(glm::slerp(from, to, Clamp01(share))); }

}  // namespace Engine
