#pragma once

#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class Path;
class UnitCreep;

/// A way to the base as it runs now, seen from above, as evenly spaced points.
struct Lane {
    static constexpr float spacing = 0.5f;

    std::vector<Vec2> points;
    bool flying = false, stunProof = false;  ///< of the creeps that it is meant for

    static Lane From(Path& start, const UnitCreep& kind);
    /// The way that the creep has yet to go.
    static Lane AheadOf(const UnitCreep& creep);

    bool operator==(const Lane&) const = default;
    float length() const { return static_cast<float>(points.size()) * spacing; }
    Vec2 PointAt(float distance) const;
};

inline Vec2 FromAbove(Vec3 point) { return {point.x, point.z}; }

}  // namespace Garvek
