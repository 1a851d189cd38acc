/*
 * Rolls one attack on one target, entirely while the object is built. The figures of a unit or an
 * ability are first read into a Source, so that one private constructor can roll for both; the
 * public ones then add the area. SplashOn rolls afresh for each neighbour.
 */
#include "combat/attacks/AttackInfo.h"

#include "combat/abilities/Ability.h"
#include "combat/attacks/DamageTable.h"
#include "combat/units/Unit.h"
#include "engine/core/Random.h"

namespace Garvek {

AttackInfo::Source::Source(Unit& unit)
    : damageMin(unit.GetDamageMin()),
      damageMax(unit.GetDamageMax()),
      critChance(unit.GetCritChance()),
      critMultiplier(unit.GetCritMultiplier()),
      effectChance(unit.GetEffectOnHitChance()),
      hitChance(unit.GetHit()),
      damageType(unit.GetDamageType()),
      armorWeighsHealing(true),
      effects(unit.GetEffectOnHit()) {}

AttackInfo::Source::Source(const Ability& ability)
    : damageMin(ability.GetDamageMin()),
      damageMax(ability.GetDamageMax()),
      critChance(ability.GetCrit()),
      critMultiplier(ability.GetCritMultiplier()),
      effectChance(ability.GetEffectOnHitChance()),
      hitChance(ability.GetHit()),
      damageType(ability.GetDamageType()),
      armorWeighsHealing(false),
      effects(ability.GetEffectOnHit()) {}

AttackInfo::AttackInfo(Unit& sUnit, Unit& tUnit, bool useAOE) : AttackInfo(Source(sUnit), tUnit) {
    srcUnit = &sUnit;
    if (useAOE) aoeRange = sUnit.GetAOERange();
    // A tower's figures are kept so that SplashOn can still roll when srcUnit is null.
    if (aoeRange > 0 && sUnit.IsTower()) splashSource_.emplace(sUnit);
}

AttackInfo::AttackInfo(const Ability& ability, Unit& tUnit, bool useAOE) : AttackInfo(Source(ability), tUnit) {
    if (useAOE) aoeRange = ability.GetAOERange();
}

AttackInfo::AttackInfo(Source source, Unit& target)
    : tgtUnit(&target),
      damageMin(source.damageMin),
      damageMax(source.damageMax),
      critChance(source.critChance),
      critMultiplier(target.GetImmunedToCrit() ? 0 : source.critMultiplier) {
    Random& dice = Random::Game();
    if (dice.Value() < source.effectChance) effectList = std::move(source.effects);
    critical = dice.Value() < critChance;

    // Rounded before the critical hit and the armor, so the final damage can have a fraction.
    damage = Round(dice.Range(damageMin, damageMax));
    if (critical) damage *= critMultiplier;
    // Damage of 0 or less is healing, which armor changes only for units. With a table modifier of
    // 1 and a reduction of 0.25, a unit's -20 becomes -15, while an ability's stays -20.
    if (damage > 0 || source.armorWeighsHealing) {
        damage *= DamageTable::GetModifier(target.GetArmorType(), source.damageType);
        damage *= 1 - target.GetDmgReduction();
    }
    // Hit 0.9 against dodge 0.2 lands 70 percent of the time. The damage is set even on a miss, so
    // hit must be read with it.
    hit = dice.Value() < source.hitChance - target.GetDodge();
}

AttackInfo AttackInfo::SplashOn(Unit& neighbour) const {
    return srcUnit ? AttackInfo(*srcUnit, neighbour, false) : AttackInfo(*splashSource_, neighbour);
}

}  // namespace Garvek
