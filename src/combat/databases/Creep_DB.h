#pragma once

#include "combat/databases/Database.h"
#include "combat/units/UnitCreep.h"

namespace Garvek {

/// Every creep template.
class Creep_DB : public UnitDatabase<Creep_DB, UnitCreep> {
public:
    static constexpr auto path = "DB/CreepDB";

    std::vector<Ref<UnitCreep>> creepList;

    static void Describe(Fields<Creep_DB>& fields);

    std::vector<Ref<UnitCreep>>& units() { return creepList; }
    /// Leaves out a creep whose content it cannot run, with its file.
    void Verify(const Node& node);
};

}  // namespace Garvek
