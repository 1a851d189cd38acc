/*
 * Reads the content files of the databases, maps their fields and weeds out entries that cannot
 * serve. ReadDatabase locates and parses a file, then hands its node to the reader from LoadDB,
 * which fills the database and calls Verify where there is one. Verify therefore works on a filled
 * database, and can either erase single entries or fail the whole asset. UpdateLabel follows a
 * successful load, so labels are numbered after the erasing.
 */
#include "combat/databases/Database.h"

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
    // Each use tries again, and would say the same each time.
    if (Content::Locate(file).empty()) {
        Log::ErrorOnce(fmt::format("content/{}: the database is missing", file));
        return false;
    }
    try {
        // The callback runs inside the try, so a ContentError thrown while the database is filled
        // or verified also ends as a logged error and a false result, and does not reach the
        // caller.
        read(Content::Read(file));
        return true;
    } catch (const ContentError& error) {
        Log::ErrorOnce(error.what());
        Content::NoteFault("content/" + file, error);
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
    fields.Add("effectList", &Effect_DB::effectList)
        .NotEmpty()
        .Given()
        .Add("copiedFromOldDB", &Effect_DB::copiedFromOldDB);
}

void DamageTable_DB::Describe(Fields<DamageTable_DB>& fields) {
    fields.Add("armorTypeList", &DamageTable_DB::armorTypeList)
        .NotEmpty()
        .Given()
        .Add("damageTypeList", &DamageTable_DB::damageTypeList)
        .NotEmpty()
        .Given()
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
        .Given()
        .Add("copiedFromOldDB", &Perk_DB::copiedFromOldDB);
}

void Rsc_DB::Describe(Fields<Rsc_DB>& fields) {
    fields.Add("rscList", &Rsc_DB::rscList).Add("copiedFromOldDB", &Rsc_DB::copiedFromOldDB);
}

void Rsc_DB::Verify(const Node& node) const {
    // Balances are looked up by position, so a list with 1 entry fails the whole database. The
    // fault is pinned on rscList, or on the document when that key is left out.
    if (std::ssize(rscList) >= leastCount) return;
    (node["rscList"] ? node["rscList"] : node)
        .Fail(fmt::format("expected {} resource types, coins and then score", leastCount));
}

void Creep_DB::Verify(const Node&) {
    // Said as the database loads, rather than once a creep is first spawned, if ever.
    for (const Ref<UnitCreep>& creep : creepList)
        if (creep) creep->VerifyLevels();
    // Null entries stay, since VerifyList may still refill them from objList before it drops the
    // rest. Levels are verified for the whole list first, and LevelsMissing is asked afterwards.
    std::erase_if(creepList, [](const Ref<UnitCreep>& creep) {
        const std::string missing = creep ? creep->LevelsMissing() : "";
        if (!missing.empty()) Log::Error(fmt::format("{}; it is left out of content/{}.yaml", missing, path));
        return !missing.empty() || (creep && creep->withheld());
    });
}

void Tower_DB::Verify(const Node&) {
    // Corrected as the database loads, as each tower is once it is built, so that its build button and the test player
    // read what the tower will be.
    for (const Ref<UnitTower>& tower : towerList)
        if (tower) tower->VerifyLevels();
    std::erase_if(towerList, [](const Ref<UnitTower>& tower) {
        if (tower && tower->withheld()) {
            Log::Error(tower->source().Blame(
                fmt::format("the tower {} is left out of content/{}.yaml", tower->unitName, path)));
            return true;
        }
        // Null entries are kept for VerifyList here too, and a tower that is no turret may lack a
        // shootObject. A withheld turret has already left above, so it is reported once, for that
        // reason alone.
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
