/*
 * Declares the static queries that turn purchased perks into numbers for one template id. The
 * named getters are thin: each fixes a domain and a `Stats` member and passes them to `Sum` or
 * `Product`, which walk the perks that `PerkManager` has registered for that domain. The `GetMod`
 * family adds and the `GetMul` family multiplies, and a perk contributes to just one of them,
 * according to its `effType`. Nothing is cached here, so a result reflects the purchases made up
 * to the call.
 */
#pragma once

#include <vector>

#include "combat/effects/Effect.h"

namespace Garvek {

/// What the purchased perks do to the template of a database id, summed or multiplied in order of purchase and
/// starting from `v`. These are the queries of `PerkManager`; without one in the scene, all are neutral.
class PerkTerms {
public:
    using Amounts = std::vector<float>;
    using IDs = std::vector<int>;

    /// What a purchased perk is registered for.
    enum Domain { units, abilities, effects, perkPrices, towerUpgrades, domainCount };

    // The domain picks which perks are asked and `id` is then matched by each perk, so a tower and
    // an ability may share a number without mixing.
    static float Sum(Domain domain, Stat stat, int id, float v = 0);
    // `v` is the start and not a fallback: 4 with two perks of 0.5 gives 1.
    static float Product(Domain domain, Stat stat, int id, float v = 1);
    // The lists take no starting value; they begin at 0 for each resource.
    static Amounts Sum(Domain domain, RscStat stat, int id);
    // Begins at 1 for each resource, so the result is a list of factors and not of amounts.
    static Amounts Product(Domain domain, RscStat stat, int id);

    /// The last list that replaces the template's own on-hit effects. An empty list is none.
    static IDs OverrideOnHitEff(Domain domain, int id);
    // Joins the lists of all perks that apply, in order of purchase, and keeps duplicates.
    static IDs AppendOnHitEff(Domain domain, int id);
    /// The effects that a template inflicts whose own are `ownIDs`, each with its perks worked in.
    static std::vector<Effect> EffectsOnHit(Domain domain, int id, const IDs& ownIDs);

    // With the default `v` the result is the bare sum of the modifiers; pass the template's own
    // value to get the modified one. Combining it with the matching `GetMul` result is left to the
    // caller, and the order matters: (10 + 2) * 1.5 is 18, but 10 * 1.5 + 2 is 17.
    static float GetModUnitBuildDur(int id, float v = 0) { return Sum(units, &Stats::buildDuration, id, v); }
    static float GetModUnitSellDur(int id, float v = 0) { return Sum(units, &Stats::sellDuration, id, v); }
    static float GetModUnitHP(int id, float v = 0) { return Sum(units, &Stats::hp, id, v); }
    static float GetModUnitSH(int id, float v = 0) { return Sum(units, &Stats::sh, id, v); }
    static float GetModUnitSHRegen(int id, float v = 0) { return Sum(units, &Stats::shRegen, id, v); }
    static float GetModUnitSHStagger(int id, float v = 0) { return Sum(units, &Stats::shStagger, id, v); }
    // The two ends of the damage range are summed apart, each from its own field, so a perk can
    // move one without the other.
    static float GetModUnitDmgMin(int id, float v = 0) { return Sum(units, &Stats::damageMin, id, v); }
    static float GetModUnitDmgMax(int id, float v = 0) { return Sum(units, &Stats::damageMax, id, v); }
    static float GetModUnitAttackRange(int id, float v = 0) { return Sum(units, &Stats::attackRange, id, v); }
    static float GetModUnitAOE(int id, float v = 0) { return Sum(units, &Stats::aoeRange, id, v); }
    // A perk that shortens the cooldown carries a negative value here, but a factor below 1 in
    // `GetMulUnitCD`.
    static float GetModUnitCD(int id, float v = 0) { return Sum(units, &Stats::cooldown, id, v); }
    static float GetModUnitHit(int id, float v = 0) { return Sum(units, &Stats::hit, id, v); }
    static float GetModUnitDodge(int id, float v = 0) { return Sum(units, &Stats::dodge, id, v); }
    // Sums of chances are not clamped: 0.5 and 0.75 give 1.25.
    static float GetModUnitCrit(int id, float v = 0) { return Sum(units, &Stats::critChance, id, v); }
    static float GetModUnitCritMul(int id, float v = 0) { return Sum(units, &Stats::critMultiplier, id, v); }
    static float GetModUnitDmgReduc(int id, float v = 0) { return Sum(units, &Stats::dmgReduc, id, v); }
    static float GetModUnitCritReduc(int id, float v = 0) { return Sum(units, &Stats::critReduc, id, v); }
    static float GetModUnitEffOnHitChance(int id, float v = 0) { return Sum(units, &Stats::effectOnHitChance, id, v); }

    // The default of 1 leaves the bare product. A start of 0 stays 0 whatever the perks multiply
    // by, so only a modifier can raise a stat that the template lacks.
    static float GetMulUnitBuildDur(int id, float v = 1) { return Product(units, &Stats::buildDuration, id, v); }
    static float GetMulUnitSellDur(int id, float v = 1) { return Product(units, &Stats::sellDuration, id, v); }
    static float GetMulUnitHP(int id, float v = 1) { return Product(units, &Stats::hp, id, v); }
    static float GetMulUnitSH(int id, float v = 1) { return Product(units, &Stats::sh, id, v); }
    static float GetMulUnitSHRegen(int id, float v = 1) { return Product(units, &Stats::shRegen, id, v); }
    static float GetMulUnitSHStagger(int id, float v = 1) { return Product(units, &Stats::shStagger, id, v); }
    static float GetMulUnitDmgMin(int id, float v = 1) { return Product(units, &Stats::damageMin, id, v); }
    static float GetMulUnitDmgMax(int id, float v = 1) { return Product(units, &Stats::damageMax, id, v); }
    static float GetMulUnitAttackRange(int id, float v = 1) { return Product(units, &Stats::attackRange, id, v); }
    static float GetMulUnitAOE(int id, float v = 1) { return Product(units, &Stats::aoeRange, id, v); }
    static float GetMulUnitCD(int id, float v = 1) { return Product(units, &Stats::cooldown, id, v); }
    static float GetMulUnitHit(int id, float v = 1) { return Product(units, &Stats::hit, id, v); }
    static float GetMulUnitDodge(int id, float v = 1) { return Product(units, &Stats::dodge, id, v); }
    static float GetMulUnitCrit(int id, float v = 1) { return Product(units, &Stats::critChance, id, v); }
    static float GetMulUnitCritMul(int id, float v = 1) { return Product(units, &Stats::critMultiplier, id, v); }
    static float GetMulUnitDmgReduc(int id, float v = 1) { return Product(units, &Stats::dmgReduc, id, v); }
    static float GetMulUnitCritReduc(int id, float v = 1) { return Product(units, &Stats::critReduc, id, v); }
    // Factors compound and are not added up: two perks of 1.5 give 2.25, not 2.
    static float GetMulUnitEffOnHitChance(int id, float v = 1) {
        return Product(units, &Stats::effectOnHitChance, id, v);
    }

    // In the units domain `cost` is the price of the template, with one entry per resource; add
    // this list before using the factors of `GetMulUnitCost` if both are to act on the price.
    static Amounts GetModUnitCost(int id) { return Sum(units, &Stats::cost, id); }
    static Amounts GetMulUnitCost(int id) { return Product(units, &Stats::cost, id); }
    static Amounts GetModUnitRscGain(int id) { return Sum(units, &Stats::rscGain, id); }
    static Amounts GetMulUnitRscGain(int id) { return Product(units, &Stats::rscGain, id); }
    // Not empty means that the template's own effects are replaced. `EffectsOnHit` applies this
    // rule together with the appended list, so a caller that reads the two lists itself has to
    // keep the same precedence.
    static IDs GetUnitOverrideOnHitEff(int id) { return OverrideOnHitEff(units, id); }
    static IDs GetUnitAppendOnHitEff(int id) { return AppendOnHitEff(units, id); }

    // Reads the perk's `gain`, which is no member of `Stats`, and so cannot go through `Sum`.
    static float GetModAbilityUseLimit(int id, float v = 0);
    // Adds the perk's `costMul` as an amount: for a modifier perk, a `costMul` of 5 makes a cost
    // of 20 into 25.
    static float GetModAbilityCost(int id, float v = 0);
    static float GetModAbilityDmgMin(int id, float v = 0) { return Sum(abilities, &Stats::damageMin, id, v); }
    static float GetModAbilityDmgMax(int id, float v = 0) { return Sum(abilities, &Stats::damageMax, id, v); }
    static float GetModAbilityAOE(int id, float v = 0) { return Sum(abilities, &Stats::aoeRange, id, v); }
    static float GetModAbilityCD(int id, float v = 0) { return Sum(abilities, &Stats::cooldown, id, v); }
    static float GetModAbilityHit(int id, float v = 0) { return Sum(abilities, &Stats::hit, id, v); }
    static float GetModAbilityCrit(int id, float v = 0) { return Sum(abilities, &Stats::critChance, id, v); }
    static float GetModAbilityCritMul(int id, float v = 0) { return Sum(abilities, &Stats::critMultiplier, id, v); }
    static float GetModAbilityEffOnHitChance(int id, float v = 0) {
        return Sum(abilities, &Stats::effectOnHitChance, id, v);
    }

    // The same `costMul` field, here as a factor: for a multiplier perk, 0.5 makes a cost of 20
    // into 10.
    static float GetMulAbilityCost(int id, float v = 1);
    static float GetMulAbilityDmgMin(int id, float v = 1) { return Product(abilities, &Stats::damageMin, id, v); }
    static float GetMulAbilityDmgMax(int id, float v = 1) { return Product(abilities, &Stats::damageMax, id, v); }
    static float GetMulAbilityAOE(int id, float v = 1) { return Product(abilities, &Stats::aoeRange, id, v); }
    static float GetMulAbilityCD(int id, float v = 1) { return Product(abilities, &Stats::cooldown, id, v); }
    static float GetMulAbilityHit(int id, float v = 1) { return Product(abilities, &Stats::hit, id, v); }
    static float GetMulAbilityCrit(int id, float v = 1) { return Product(abilities, &Stats::critChance, id, v); }
    static float GetMulAbilityCritMul(int id, float v = 1) { return Product(abilities, &Stats::critMultiplier, id, v); }
    static float GetMulAbilityEffOnHitChance(int id, float v = 1) {
        return Product(abilities, &Stats::effectOnHitChance, id, v);
    }

    // The cost in resources comes from the `cost` list of the stats and is separate from the
    // single number that `GetModAbilityCost` changes.
    static Amounts GetModAbilityCostRsc(int id) { return Sum(abilities, &Stats::cost, id); }
    static Amounts GetMulAbilityCostRsc(int id) { return Product(abilities, &Stats::cost, id); }
    static IDs GetAbilityOverrideOnHitEff(int id) { return OverrideOnHitEff(abilities, id); }
    static IDs GetAbilityAppendOnHitEff(int id) { return AppendOnHitEff(abilities, id); }

    // Works on its own copy and returns it, so the effect that the caller passes in keeps its
    // values.
    static Effect ModifyEffect(Effect eff);
    /// Which of a tower's `count` replacement upgrades are open.
    static IDs GetTowerUpgradeUnlockedList(int pID, int count);
    // A neutral 1 per perk at present, as `Perk::GetCostMul` has no other answer; the loop takes
    // in any perk registered under `perkPrices`.
    static float GetPerkCostMul(int id, float v = 1);
    // Despite the name, this gives factors that start at 1 for each resource, not a price.
    static Amounts GetPerkCost(int id);
};

}  // namespace Garvek
