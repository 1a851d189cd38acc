/*
 * Turns a run of knots into one four-cornered patch for each stretch between neighbours. Knots are
 * gathered by Add, and Lay then works out each corner from the directions of the two stretches
 * that meet at its knot. Neighbouring patches thus share their corner positions and leave no gap
 * at a bend.
 */
#include "engine/render/frame/Ribbon.h"

#include "engine/render/frame/View.h"

namespace Engine {
namespace {

bool AreClose(Vec3 a, Vec3 b) { return SquaredLength(a - b) < 1e-6f; }

}  // namespace

void Ribbon::Add(const Knot& knot) {
    // A knot within 0.001 of the last is dropped with its width and opacity, so no stretch is too
    // short to have a direction.
    if (knots_.empty() || !AreClose(knots_.back().position, knot.position)) knots_.push_back(knot);
}

void Ribbon::Lay(const Material& material, bool flat, const View& view, std::vector<Patch>& patches) const {
    patches.clear();
    const Color tint = Patch::Tint(material.color, material.blend == Material::Blend::Additive);
    float travelled = 0;
    for (int start = 0; start + 1 < std::ssize(knots_); ++start) {
        const Vec3 from = knots_[start].position, direction = Direction(start);
        const auto corner = [&](int index, float side) {
            const Knot& knot = knots_[index];
            const Vec3 at = knot.position + ToRightEdge(index, flat ? upAxis : -view.SightTo(knot.position)) * side;
            // Measured at the corner itself, so that a mitre cuts the picture and does not shear it.
            const float along = travelled + glm::dot(at - from, direction);
            // Side -1 gives v = 0 and side 1 gives v = 1.
            const Vec2 uv(along * material.textureScale.x + material.textureOffset.x, (side + 1) / 2);
            return Patch::Corner{at, uv, tint * knot.opacity};
        };
        patches.push_back({{corner(start, -1), corner(start + 1, -1), corner(start + 1, 1), corner(start, 1)}});
        travelled += Distance(from, knots_[start + 1].position);
    }
}

Vec3 Ribbon::Direction(int stretch) const {
    const int count = static_cast<int>(knots_.size()) - 1;
    const bool closed = AreClose(knots_.front().position, knots_.back().position);
    // With five knots there are four stretches: -1 becomes 3 and 4 becomes 0 on a closed ribbon,
    // but 0 and 3 on an open one.
    stretch = closed ? (stretch + count) % count : Clamp(stretch, 0, count - 1);
    return Normalized(knots_[stretch + 1].position - knots_[stretch].position);
}

Vec3 Ribbon::ToRightEdge(int knot, Vec3 facing) const {
    constexpr float longestMitre = 1.6f;
    const Vec3 before = Normalized(glm::cross(facing, Direction(knot - 1)));
    const Vec3 after = Normalized(glm::cross(facing, Direction(knot)));
    const Vec3 between = Normalized(before + after);
    // Dividing by the cosine of half the bend keeps the band's width: a right angle needs 1.41
    // half widths. Past about 103 degrees the limit of 1.6 holds, lest the corner shoot far out.
    return between * (knots_[knot].width / 2 / std::max(glm::dot(between, after), 1 / longestMitre));
}

}  // namespace Engine
