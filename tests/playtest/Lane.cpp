/*
 * Lays out the way that creeps walk or fly as points 0.5 units apart. AddCorners gathers the
 * corners path by path and Through resamples them; From starts at the spawn point, AheadOf at the
 * creep's present place.
 */
#include "playtest/Lane.h"

#include "combat/databases/Effect_DB.h"
#include "combat/units/UnitCreep.h"
#include "level/paths/AStar.h"
#include "level/paths/Path.h"

namespace Garvek {
namespace {

void AddCorners(std::vector<Vec3>& corners, Path* path, int section, bool flying) {
    const bool bypass = flying && AStar::EnableFlyingBypass();
    // The section goes back to 0 after the first path, so only that one may start partway.
    for (; path; path = bypass ? path->GetNextShortestPathFlying() : path->GetNextShortestPath(), section = 0)
        for (; section < path->GetWPCount(); ++section)
            std::ranges::copy(path->GetWP(section, bypass), std::back_inserter(corners));
}

Lane Through(const std::vector<Vec3>& corners, const UnitCreep& kind) {
    const auto stuns = [](int id) {
        const Effect* effect = Effect_DB::GetPrefab(id);
        return effect && effect->stun;
    };
    Lane lane{{FromAbove(corners.front())}, kind.flying, std::ranges::any_of(kind.effectImmunityList, stuns)};
    // The distance to the next point carries over between segments: lengths 0.7 and 0.6 give
    // points 0.5 into the first and 0.3 into the second. It stays above zero, so a segment of no
    // length adds nothing and never divides by zero.
    float along = Lane::spacing;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 from = FromAbove(corners[i - 1]), to = FromAbove(corners[i]);
        const float length = glm::distance(from, to);
        for (; along <= length; along += Lane::spacing) lane.points.push_back(Lerp(from, to, along / length));
        along -= length;
    }
    return lane;
}

}  // namespace

Lane Lane::From(Path& start, const UnitCreep& kind) {
    std::vector corners{start.GetSpawnPoint()};
    AddCorners(corners, &start, 0, kind.flying);
    return Through(corners, kind);
}

Lane Lane::AheadOf(const UnitCreep& creep) {
    std::vector corners{creep.GetPos()};
    // The rest of the section under way comes from subPath, so whole sections resume at wpIdx + 1.
    for (int i = std::max(creep.subWpIdx, 0); i < std::ssize(creep.subPath); ++i) corners.push_back(creep.subPath[i]);
    AddCorners(corners, creep.path, creep.wpIdx + 1, creep.flying);
    return Through(corners, creep);
}

Vec2 Lane::PointAt(float distance) const {
    // Distance 1.2 gives index 2; anything past the end gives the last point.
    return points[std::min(static_cast<std::size_t>(distance / spacing), points.size() - 1)];
}

}  // namespace Garvek
