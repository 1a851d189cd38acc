/*
 * Describes the shape of the land on the map and in a margin around it, for the code that builds
 * the meshes. The constructor settles the kind of every cell once, taking it from the map or
 * inventing it from the nearest edge and noise. The other methods answer for a point: how deep it
 * lies within a tier, how it is lit, and where its surface lies in the world. The noise is seeded
 * from the map itself, so the same layout gives the same land.
 */
#include "level/reader/landscape/Relief.h"

namespace Garvek {
namespace {

constexpr int margin = 14;
/// A cell `n` beyond the map lies `n + stretch * n * n` units beyond it.
constexpr float stretch = 0.11f;

std::uint32_t SeedOf(const LevelMap& map) {
    std::uint32_t seed = 0;
    map.area().ForEach([&](Cell cell) { seed = seed * 31 + static_cast<std::uint32_t>(map[cell].tier); });
    return seed;
}

}  // namespace

// The bare kinds must be filled before the loop, as InventKind hands them out. `kinds_` keeps
// pointers to them and into the map, so both must stay in place while the relief is used.
Relief::Relief(const LevelMap& map)
    : map_(map), area_{Cell(-margin), map.area().size + 2 * margin}, noise_(SeedOf(map)) {
    for (int tier = 0; tier < std::ssize(bare_); ++tier) bare_[tier].tier = static_cast<Tier>(tier);
    area_.ForEach(
        [this](Cell cell) { kinds_.push_back(map_.area().Contains(cell) ? &map_[cell] : &InventKind(cell)); });
}

std::size_t Relief::IndexOf(Cell cell) const {
    // A cell outside the area is taken as the nearest one inside, so looking at neighbours needs
    // no check.
    const Cell inside = glm::clamp(cell - area_.first, Cell(0), area_.size - 1);
    return inside.y * area_.size.x + inside.x;
}

/// Water and roads run on, winding a little. The rest turns wilder and higher with distance.
const CellKind& Relief::InventKind(Cell cell) const {
    const Vec2 center = Vec2(cell) + 0.5f, beyond = glm::abs(Beyond(center));
    const float distance = std::max(beyond.x, beyond.y);
    const Vec2 winding{noise_.SignedAt({center.y * 0.3f, 50}), noise_.SignedAt({center.x * 0.3f, 70})};
    // The shift sideways grows with the distance from the map, so that nothing jumps at its edge:
    // 2 cells out it is at most 0.8, and further out at most 1.5.
    const Vec2 source = center + winding * glm::min(Vec2(beyond.y, beyond.x) * 0.4f, 1.5f);
    const Cell last = map_.area().size - 1;
    const CellKind& edge = map_[glm::clamp(Cell(glm::floor(source)), Cell(0), last)];
    const Tier straight = map_[glm::clamp(cell, Cell(0), last)].tier;
    const bool planned = map_.region().planned;
    if (!planned && edge.tier == Tier::Water) return bare_[static_cast<int>(Tier::Water)];
    // In a planned region whatever is not plain land runs on straight; elsewhere roads do, while
    // water has followed the winding above.
    if (planned ? straight != Tier::Land : straight == Tier::Road) return bare_[static_cast<int>(straight)];

    const std::string& wilds = map_.region().wilds;
    if (wilds.empty()) return bare_[static_cast<int>(std::max(edge.tier, Tier::Land))];
    // High ground at the edge makes the land near it higher. One tier above Land adds 0.3 to the
    // wildness at distance 1 and 0.1 at distance 5.
    const float lift = 0.3f * static_cast<float>(static_cast<int>(edge.tier) - static_cast<int>(Tier::Land));
    const float wildness =
        noise_.At(center * 0.35f) * std::min(1.f, 0.55f + distance * 0.16f) + lift * 2 / (1 + distance);
    const int count = static_cast<int>(wilds.size());
    // A wildness of 0.5 with four characters picks index 2. The clamp is needed because the lift
    // can push the result out of range at either end.
    return map_.KindOf(wilds[Clamp(FloorToInt(wildness * static_cast<float>(count)), 0, count - 1)]);
}

float Relief::DistanceToEdge(Tier tier, Vec2 point) const {
    const Cell home(glm::floor(point));
    const bool inside = TierAt(home) >= tier;
    // Starting from 1 caps the result at 1 either way. Nothing nearer is missed, since cells
    // outside this square of nine are at least 1 away.
    float squared = 1;
    Area{home - 1, Cell(3)}.ForEach([&](Cell cell) {
        if ((TierAt(cell) >= tier) == inside) return;
        const Vec2 gap = point - glm::clamp(point, Vec2(cell), Vec2(cell + 1));
        squared = std::min(squared, glm::dot(gap, gap));
    });
    return inside ? std::sqrt(squared) : -std::sqrt(squared);
}

float Relief::Depth(Tier tier, Vec2 point) const {
    // Averaging over a small square rounds the corners and leaves straight edges where they are.
    const float reach = map_.region().rounding;
    float sum = 0;
    for (const Vec2 offset : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        sum += DistanceToEdge(tier, point + offset * reach);
    const Terrace& terrace = map_.region().TerraceOf(tier);
    // The shift by tier gives each tier its own stretch of noise, so their edges don't wander in
    // step.
    return sum / 4 - terrace.inset + terrace.rough * noise_.SignedAt(point * 1.3f + 9.f * static_cast<float>(tier));
}

/// The brightest wins, so that a cluster does not glare, and light dies away beyond the map.
Color Relief::LightAt(Vec2 point) const {
    constexpr int reach = 2;
    constexpr float fadeDistance = 4;
    Vec3 brightest(0);
    // These 4 by 4 cells hold every centre less than 2 away: around 5.3 they are 3 to 6, with
    // centres from 3.5 to 6.5. Corners further off get a negative strength, which the max with
    // black discards.
    Area{Cell(glm::round(point)) - reach, Cell(2 * reach)}.ForEach([&](Cell cell) {
        const Color light = KindAt(cell).light;
        if (light.a == 0) return;
        const float strength = 1 - glm::distance(point, Vec2(cell) + 0.5f) / reach;
        brightest = glm::max(brightest, Vec3(light.r, light.g, light.b) * strength);
    });
    return Color{brightest.x, brightest.y, brightest.z, 0} * Clamp01(1 - Length(Beyond(point)) / fadeDistance);
}

Vec3 Relief::Surface(Tier tier, Vec2 point) const {
    const Vec2 beyond = Beyond(point);
    float height = map_.region().HeightOf(tier);
    if (tier != Tier::Water) {
        // The swell is zero on the map and grows up to 5 units beyond it, where the ground can
        // rise to six times `bumps`.
        const float swell = std::min(Length(beyond), 5.f) * noise_.At(point * 0.45f + 30.f);
        height += map_.region().TerraceOf(tier).bumps * (noise_.At(point * 0.9f) + swell);
    }
    // Multiplying by the absolute value squares the distance but keeps its sign, on each axis: 10
    // beyond the map becomes 10 + 0.11 * 100 = 21.
    return map_.WorldPoint(point + beyond * glm::abs(beyond) * stretch, height);
}

}  // namespace Garvek
