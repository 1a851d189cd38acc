/*
 * Looks up how much damage passes armour, taking the armour id as a row and the damage id as a
 * column, from a table held for the run.
 */
#include "combat/attacks/DamageTable.h"

#include "combat/databases/DamageTable_DB.h"

namespace Garvek {
namespace {

const DamageTable_DB& Table() {
    // An empty table replaces a failed load and is kept, so the load is not tried again and
    // lookups fall to the factor 1.
    static RunState<std::shared_ptr<DamageTable_DB>> table;
    if (!*table && !(*table = DamageTable_DB::LoadDB())) {
        Log::Warning(fmt::format("Loading Damage Table failed: content/{}.yaml; every damage counts in full",
                                 DamageTable_DB::path));
        *table = std::make_shared<DamageTable_DB>();
    }
    return **table;
}

}  // namespace

void DAType::Describe(Fields<DAType>& fields) { fields.Add("name", &DAType::name); }

void ArmorType::Describe(Fields<ArmorType>& fields) {
    fields.Inherit<DAType>().Add("modifiers", &ArmorType::modifiers).AtLeast(0);
}

float DamageTable::GetModifier(int armorID, int dmgID) {
    const DamageTable_DB& table = Table();
    const std::size_t armor = std::max(armorID, 0), damage = std::max(dmgID, 0);
    if (armor >= table.armorTypeList.size() || damage >= table.damageTypeList.size()) return 1;
    const std::vector<float>& modifiers = table.armorTypeList[armor].modifiers;
    // A row may be shorter than damageTypeList: with modifiers {1, 0.5}, damage 2 gives 1.
    return damage < modifiers.size() ? modifiers[damage] : 1;
}

const std::vector<ArmorType>& DamageTable::GetAllArmorType() { return Table().armorTypeList; }
const std::vector<DamageType>& DamageTable::GetAllDamageType() { return Table().damageTypeList; }

}  // namespace Garvek
