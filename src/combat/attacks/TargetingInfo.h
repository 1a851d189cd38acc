#pragma once

#include "combat/units/Unit.h"

namespace Garvek {

/// What the player points at while aiming an ability.
struct TargetingInfo {
    TargetingInfo() = default;
    TargetingInfo(Vec3 point, bool isValid) : valid(isValid), pos(point) {}
    explicit TargetingInfo(Unit& unit) : valid(true), pos(unit.GetPos()), tgtUnit(&unit) {}

    bool valid = false;
    Vec3 pos{0};
    Ref<Unit> tgtUnit;
};

}  // namespace Garvek
