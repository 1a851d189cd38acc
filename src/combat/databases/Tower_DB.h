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

/// The ids of the towers that a perk makes buildable or changes.
inline constexpr Table<int> towers{"the prefabID of a tower in content/DB/TowerDB.yaml",
                                   [](const int& id) { return Tower_DB::GetPrefab(id) != nullptr; }};
/// The same, or a negative id for none, as of the tower that a new one replaces.
inline constexpr Table<int> towersOrNone{"a negative id for none or the prefabID of a tower in content/DB/TowerDB.yaml",
                                         [](const int& id) { return id < 0 || Tower_DB::GetPrefab(id) != nullptr; }};

}  // namespace Garvek
