/*
 * Ties each combat component type to a string that matches its class name; the two are written
 * separately, so renaming a class leaves its registered name as it was, and a new type needs a
 * line of its own here.
 */
#include "combat/CombatComponents.h"

#include "combat/abilities/AbilityManager.h"
#include "combat/perks/PerkManager.h"
#include "combat/shots/ShootObject.h"
#include "combat/units/CreepSpriteAnimation.h"
#include "combat/units/LevelModel.h"
#include "combat/units/TornadoPull.h"
#include "combat/units/UnitCreep.h"
#include "combat/units/UnitTower.h"

namespace Garvek {

void RegisterCombatComponents() {
    RegisterComponent<AbilityManager>("AbilityManager");
    RegisterComponent<CreepSpriteAnimation>("CreepSpriteAnimation");
    RegisterComponent<LevelModel>("LevelModel");
    RegisterComponent<PerkManager>("PerkManager");
    RegisterComponent<ShootObject>("ShootObject");
    RegisterComponent<TornadoPull>("TornadoPull");
    RegisterComponent<UnitCreep>("UnitCreep");
    RegisterComponent<UnitTower>("UnitTower");
}

}  // namespace Garvek
