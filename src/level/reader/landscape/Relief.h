#pragma once

#include <vector>

#include "level/reader/LevelMap.h"
#include "level/reader/landscape/Noise.h"

namespace Garvek {

/// The lie of the land: the map, and made-up country around it that reaches beyond any view. Points are measured in
/// cells from the map's south-west corner; outside the map, cells grow larger with distance.
class Relief {
public:
    explicit Relief(const LevelMap& map);

    const LevelMap& map() const { return map_; }
    const Area& area() const { return area_; }
    const Noise& noise() const { return noise_; }

    /// Any cell will do; the outermost go on for ever.
    const CellKind& KindAt(Cell cell) const { return *kinds_[IndexOf(cell)]; }
    Tier TierAt(Cell cell) const { return KindAt(cell).tier; }

    /// About how far the point is inside the edge of that tier's terrace; negative outside it.
    float Depth(Tier tier, Vec2 point) const;
    /// The point on top of that tier.
    Vec3 Surface(Tier tier, Vec2 point) const;
    /// The colour that glowing cells nearby add to the ground at the point.
    Color LightAt(Vec2 point) const;
    /// How far the point is beyond the map, along each axis.
    Vec2 Beyond(Vec2 point) const { return point - glm::clamp(point, Vec2(0), Vec2(map_.area().size)); }

private:
    std::size_t IndexOf(Cell cell) const;
    const CellKind& InventKind(Cell cell) const;
    float DistanceToEdge(Tier tier, Vec2 point) const;

    const LevelMap& map_;
    Area area_;
    Noise noise_;
    CellKind bare_[5];  ///< by tier, without scenery
    std::vector<const CellKind*> kinds_;
};

}  // namespace Garvek
