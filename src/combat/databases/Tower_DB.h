#pragma once

#include "combat/databases/Database.h"
#include "combat/units/UnitTower.h"

namespace Garvek {

/// Every tower template.
class Tower_DB : public UnitDatabase<Tower_DB, UnitTower> {
public:
    static constexpr auto path = "DB/TowerDB";

    std::vector<Ref<UnitTower>> towerList;

    static void Describe(Fields<Tower_DB>& fields);

    std::vector<Ref<UnitTower>>& units() { return towerList; }
    /// Leaves out, with an error, a turret that has no shot to fire.
    void Verify(const Node& node);
};

}  // namespace Garvek
