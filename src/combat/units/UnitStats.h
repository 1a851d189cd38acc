/*
 * Turns the raw numbers of the current level into the values used in play. Getters for full values
 * go through Resolve, which joins the level's entry with the effect totals and, for units that
 * take perks, the perk terms. Nothing is cached here, so a change of level, effects or perks shows
 * at the next call. The level must be a valid index into statsList, as no getter checks it.
 */
#pragma once

#include <vector>

#include "combat/effects/Effect.h"
#include "combat/units/Stats.h"

namespace Garvek {

/// A unit's numbers: (base + modifiers) x multipliers, over its level, its active effects and the purchased perks.
class UnitStats {
public:
    int prefabID = -1;  ///< the template's id in its database
    int level = 0;      ///< index into `statsList`
    // Starts with one entry, so that level 0 can be read before anything is loaded.
    std::vector<Stats> statsList{Stats{}};
    Effect activeEffectMod, activeEffectMul;  ///< the sums and the products of the active effects

    static void Describe(Fields<UnitStats>& fields);

    float GetFullHP() const { return Resolve(&Stats::hp); }
    float GetFullSH() const { return Resolve(&Stats::sh); }
    float GetSHRegen() const { return Resolve(&Stats::shRegen); }
    float GetSHStagger() const { return Resolve(&Stats::shStagger); }
    float GetDamageMin() const { return Resolve(&Stats::damageMin); }
    float GetDamageMax() const { return Resolve(&Stats::damageMax); }
    float GetAttackRange() const { return Resolve(&Stats::attackRange); }
    float GetAOERange() const { return Resolve(&Stats::aoeRange); }
    float GetCooldown() const { return Resolve(&Stats::cooldown); }
    float GetHit() const { return Resolve(&Stats::hit); }
    float GetCritChance() const { return Resolve(&Stats::critChance); }
    float GetCritMultiplier() const { return Resolve(&Stats::critMultiplier); }
    float GetEffectOnHitChance() const { return Resolve(&Stats::effectOnHitChance); }
    // Modifiers can push the sum below 0, so it is cut off there; there is no upper limit here.
    float GetDodge() const { return std::max(0.f, Resolve(&Stats::dodge)); }
    // Held to 0..1: a base of 0.7 with a modifier of +0.5 would be 1.2 and comes out as 1.
    float GetDmgReduction() const { return Clamp01(Resolve(&Stats::dmgReduc)); }

    // Built from effects alone, without a base value or perks. Modifiers adding up to 3 under a
    // multiplier of 1.5 give 4.5, and a sum of 0 gives 0 whatever the multipliers are.
    float GetEffHPRate() const { return activeEffectMod.stats.hpRate * activeEffectMul.stats.hpRate; }
    float GetEffSHRate() const { return activeEffectMod.stats.shRate * activeEffectMul.stats.shRate; }
    bool IsStunned() const { return activeEffectMod.stun; }
    // An infinite critReduc marks immunity. It is read from the level's entry, so effects and
    // perks cannot grant or remove it.
    bool GetImmunedToCrit() const { return statsList[level].critReduc == infinity; }
    int GetArmorType() const { return statsList[level].armorType; }
    int GetDamageType() const { return statsList[level].damageType; }
    std::vector<float> GetRscGain() const;

    // These give the added part alone, effects plus perks, without the base value.
    float GetModHP() const { return Modifier(&Stats::hp); }
    float GetModSH() const { return Modifier(&Stats::sh); }
    float GetModSHRegen() const { return Modifier(&Stats::shRegen); }
    float GetModSHStagger() const { return Modifier(&Stats::shStagger); }
    float GetModDmgMin() const { return Modifier(&Stats::damageMin); }
    float GetModDmgMax() const { return Modifier(&Stats::damageMax); }
    float GetModAttackRange() const { return Modifier(&Stats::attackRange); }
    float GetModAOE() const { return Modifier(&Stats::aoeRange); }
    float GetModCD() const { return Modifier(&Stats::cooldown); }
    float GetModHit() const { return Modifier(&Stats::hit); }
    float GetModCritChance() const { return Modifier(&Stats::critChance); }
    float GetModCritMul() const { return Modifier(&Stats::critMultiplier); }
    float GetModEffectOnHitC() const { return Modifier(&Stats::effectOnHitChance); }
    float GetModDodge() const { return Modifier(&Stats::dodge); }
    float GetModDmgReduc() const { return Modifier(&Stats::dmgReduc); }
    // Unlike its neighbours, this leaves perks out, even for a unit that takes them.
    float GetModSpeed() const { return activeEffectMod.stats.speed; }

    // These give the factor alone, effects times perks.
    float GetMulHP() const { return Multiplier(&Stats::hp); }
    float GetMulSH() const { return Multiplier(&Stats::sh); }
    float GetMulSHRegen() const { return Multiplier(&Stats::shRegen); }
    float GetMulSHStagger() const { return Multiplier(&Stats::shStagger); }
    float GetMulDmgMin() const { return Multiplier(&Stats::damageMin); }
    float GetMulDmgMax() const { return Multiplier(&Stats::damageMax); }
    float GetMulAttackRange() const { return Multiplier(&Stats::attackRange); }
    float GetMulAOE() const { return Multiplier(&Stats::aoeRange); }
    float GetMulCD() const { return Multiplier(&Stats::cooldown); }
    float GetMulHit() const { return Multiplier(&Stats::hit); }
    float GetMulCritChance() const { return Multiplier(&Stats::critChance); }
    float GetMulCritMul() const { return Multiplier(&Stats::critMultiplier); }
    float GetMulEffectOnHitC() const { return Multiplier(&Stats::effectOnHitChance); }
    float GetMulDodge() const { return Multiplier(&Stats::dodge); }
    float GetMulDmgReduc() const { return Multiplier(&Stats::dmgReduc); }
    // Effects only, as with GetModSpeed.
    float GetMulSpeed() const { return activeEffectMul.stats.speed; }

protected:
    // Protected, so that only a derived unit can be created.
    UnitStats();

    /// Perks are for towers alone: creeps have ids of their own, and "all towers" must not take them in.
    bool takesPerks_ = false;

private:
    // A base of 100 with +20 from effects and +10 from perks is 130; multipliers of 1.5 and 1.2
    // make 1.8, so the result is 234. Adding after multiplying would give other numbers.
    float Resolve(Stat stat) const { return (statsList[level].*stat + Modifier(stat)) * Multiplier(stat); }
    // Without perks the term is 0, which leaves the sum alone; in Multiplier the matching neutral
    // value is 1.
    float Modifier(Stat stat) const { return activeEffectMod.stats.*stat + (takesPerks_ ? PerkModifier(stat) : 0); }
    float Multiplier(Stat stat) const { return activeEffectMul.stats.*stat * (takesPerks_ ? PerkMultiplier(stat) : 1); }
    float PerkModifier(Stat stat) const;
    float PerkMultiplier(Stat stat) const;
};

}  // namespace Garvek
