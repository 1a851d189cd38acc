#include "combat/databases/Database.h"

#include <set>

#include "combat/databases/Ability_DB.h"
#include "combat/databases/Creep_DB.h"
#include "combat/databases/DamageTable_DB.h"
#include "combat/databases/Effect_DB.h"
#include "combat/databases/Perk_DB.h"
#include "combat/databases/Rsc_DB.h"
#include "combat/databases/Tower_DB.h"
#include "engine/assets/Content.h"

namespace Garvek {

bool ReadDatabase(std::string_view path, const std::function<void(const Node&)>& read) {
    const std::string file = std::string(path) + ".yaml";
    if (Content::Locate(file).empty()) return false;
    try {
        read(Content::Read(file));
        return true;
    } catch (const ContentError& error) {
        // Each use tries again, and would say the same each time.
        static RunState<std::set<std::string>> reported;
        if (reported->insert(error.what()).second) Log::Error(error.what());
        return false;
    }
}

void Tower_DB::Describe(Fields<Tower_DB>& fields) {
    fields.Add("objList", &Tower_DB::objList)
        .Add("towerList", &Tower_DB::towerList)
        .Add("copiedFromOldDB", &Tower_DB::copiedFromOldDB);
}

void Creep_DB::Describe(Fields<Creep_DB>& fields) {
    fields.Add("objList", &Creep_DB::objList)
        .Add("creepList", &Creep_DB::creepList)
        .Add("copiedFromOldDB", &Creep_DB::copiedFromOldDB);
}

void Effect_DB::Describe(Fields<Effect_DB>& fields) {
    fields.Add("effectList", &Effect_DB::effectList).Add("copiedFromOldDB", &Effect_DB::copiedFromOldDB);
}

void DamageTable_DB::Describe(Fields<DamageTable_DB>& fields) {
    fields.Add("armorTypeList", &DamageTable_DB::armorTypeList)
        .Add("damageTypeList", &DamageTable_DB::damageTypeList)
        .Add("copiedFromOldDB", &DamageTable_DB::copiedFromOldDB);
}

void Ability_DB::Describe(Fields<Ability_DB>& fields) {
    fields.Add("rscIcon", &Ability_DB::rscIcon)
        .Add("abilityList", &Ability_DB::abilityList)
        .Add("copiedFromOldDB", &Ability_DB::copiedFromOldDB);
}

void Perk_DB::Describe(Fields<Perk_DB>& fields) {
    fields.Add("rscIcon", &Perk_DB::rscIcon)
        .Add("perkList", &Perk_DB::perkList)
        .Add("copiedFromOldDB", &Perk_DB::copiedFromOldDB);
}

void Rsc_DB::Describe(Fields<Rsc_DB>& fields) {
    fields.Add("rscList", &Rsc_DB::rscList).Add("copiedFromOldDB", &Rsc_DB::copiedFromOldDB);
}

void Rsc_DB::Verify(const Node& node) const {
    if (std::ssize(rscList) >= leastCount) return;
    (node["rscList"] ? node["rscList"] : node)
        .Fail(fmt::format("expected {} resource types, coins and then score", leastCount));
}

void Tower_DB::Verify(const Node&) {
    std::erase_if(towerList, [](const Ref<UnitTower>& tower) {
        if (!tower || !tower->IsTurret() || tower->shootObject) return false;
        Log::Error(tower->source().Blame(fmt::format(
            "the turret {} has no shootObject, and is left out of content/{}.yaml", tower->unitName, path)));
        return true;
    });
}

void DamageTable_DB::UpdateLabel() {
    armorlb = Labels(armorTypeList, &DAType::name);
    damagelb = Labels(damageTypeList, &DAType::name);
}

}  // namespace Garvek
