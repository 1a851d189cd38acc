/*
 * Keeps a polygon in clockwise order and derives other polygons and triangles from it. The
 * constructor settles the order once and the rest leans on it: `InwardNormal` and `IsEar` would
 * give the opposite answer for counterclockwise corners. `Inset` keeps the count and order of the
 * corners, and `Triangles` names corners by index, so indices taken from an outline also fit its
 * inset copy.
 */
#include "engine/render/models/Outline.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

/// Twice the triangle's area; positive when it runs clockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

Vec2 InwardNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

/// Whether the triangle can be cut off the polygon: it bulges outward and holds no other corner.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& corners) {
    return Winding(a, b, c) > 0 && std::ranges::none_of(corners, [&](Vec2 point) {
               // Compares by value, so another corner at the same spot as one of these three does
               // not block the cut.
               if (point == a || point == b || point == c) return false;
               return Winding(a, b, point) >= 0 && Winding(b, c, point) >= 0 && Winding(c, a, point) >= 0;
           });
}

}  // namespace

Outline::Outline(std::vector<Vec2> corners) : corners_(std::move(corners)) {
    float area = 0;
    // Sums a signed fan from the first corner; where a concave polygon makes the fan overshoot,
    // negative triangles cancel the excess.
    for (std::size_t i = 2; i < corners_.size(); ++i) area += Winding(corners_[0], corners_[i - 1], corners_[i]);
    if (area < 0) std::ranges::reverse(corners_);
}

Outline Outline::Regular(int sides) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        // The half step sets a corner on either side of the axis: with four sides the first is at
        // 45 degrees, (0.71, 0.71).
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * pi / static_cast<float>(sides);
        corners.emplace_back(std::sin(angle), std::cos(angle));
    }
    return Outline(std::move(corners));
}

Outline Outline::Rectangle(Vec2 size, float cut) {
    const float x = size.x / 2, y = size.y / 2;
    if (cut <= 0) return Outline({{x, y}, {x, -y}, {-x, -y}, {-x, y}});
    const float shortX = x - cut, shortY = y - cut;
    return Outline({{shortX, y},
                    {x, shortY},
                    {x, -shortY},
                    {shortX, -y},
                    {-shortX, -y},
                    {-x, -shortY},
                    {-x, shortY},
                    {-shortX, y}});
}

Outline Outline::Inset(float distance) const {
    constexpr float sharpestMitre = 0.25f;  // keeps a spike's tip from shooting across the polygon
    Outline inset = *this;
    const std::size_t count = corners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = InwardNormal(corners_[(i + count - 1) % count], corners_[i]);
        const Vec2 after = InwardNormal(corners_[i], corners_[(i + 1) % count]);
        // Moves both edges by `distance`: at a right angle the normals add up to a diagonal and
        // the divisor is 1, on a straight run they add up to twice the normal and the divisor is
        // 2.
        inset.corners_[i] += (before + after) * distance / std::max(1 + glm::dot(before, after), sharpestMitre);
    }
    return inset;
}

std::vector<std::array<std::size_t, 3>> Outline::Triangles() const {
    std::vector<std::size_t> left(corners_.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    // Stops at two corners, or after a full round without an ear, which a degenerate polygon would
    // otherwise turn into an endless loop. A square yields 0, 1, 2 and then 2, 3, 0.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const std::array ear{left[at], left[tip], left[(at + 2) % left.size()]};
        if (!IsEar(corners_[ear[0]], corners_[ear[1]], corners_[ear[2]], corners_)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace Engine
