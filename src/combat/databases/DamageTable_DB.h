/*
 * Holds the armour and damage types, whose position in each list serves as their id in damage
 * lookups.
 */
#pragma once

#include "combat/attacks/DamageTable.h"
#include "combat/databases/Database.h"

namespace Garvek {

/// The types of armour and of damage.
class DamageTable_DB : public Database<DamageTable_DB> {
public:
    static constexpr auto path = "DB/DamageTableDB";
    // One faulty entry discards the whole asset: dropping entry 1 would move entry 2 into its
    // place.
    static constexpr bool byPlace = true;

    std::vector<ArmorType> armorTypeList;
    std::vector<DamageType> damageTypeList;
    std::vector<std::string> armorlb, damagelb;

    static void Describe(Fields<DamageTable_DB>& fields);

    static const std::vector<ArmorType>& GetArmorList() { return Loaded().armorTypeList; }
    static const std::vector<DamageType>& GetDamageList() { return Loaded().damageTypeList; }
    void UpdateLabel();
};

}  // namespace Garvek
