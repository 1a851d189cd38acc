/*
 * Keeps a unit's timed effects and folds them into two totals, activeEffectMod for sums and
 * activeEffectMul for products, from which UnitStats works out its numbers. ApplyEffect adds to
 * allEffectList and IterateEffect counts the durations down. Whenever an entry joins or leaves the
 * list, UpdateActiveEffect must run, or the totals go stale.
 */
#include "combat/units/Unit.h"

#include "combat/attacks/DamageTable.h"
#include "combat/databases/Effect_DB.h"
#include "combat/perks/PerkTerms.h"
#include "level/pools/ObjectPoolManager.h"

namespace Garvek {
namespace {

/// Works an effect's values into the totals. A resource that the effect does not list stays as it is.
template <class Combine>
void Accumulate(Stats& totals, const Stats& values, Combine combine) {
    for (const Stat stat : effectStats) totals.*stat = combine(totals.*stat, values.*stat);
    for (std::size_t i = 0; i < std::min(totals.rscGain.size(), values.rscGain.size()); ++i)
        totals.rscGain[i] = combine(totals.rscGain[i], values.rscGain[i]);
}

// The pointer is not cleared, so the effect has to be dropped from the list straight after, as
// both callers do.
void TakeOffVisual(const Effect& effect) {
    if (effect.activeVisualEffect) ObjectPoolManager::Unspawn(effect.activeVisualEffect);
}

}  // namespace

void Unit::ApplyEffect(Effect effect) {
    if (std::ranges::count(effectImmunityList, effect.prefabID)) return;
    effect.hitVisualEffect.Spawn(GetTargetPoint());

    const auto isSimilar = [&](const Effect& active) { return Effect::FromSimilarSource(active, effect); };
    if (const auto similar = std::ranges::find_if(allEffectList, isSimilar);
        !effect.stackable && similar != allEffectList.end()) {
        // A similar effect that does not stack only gets its time renewed. Its values stay as they
        // were, so the totals need no rebuild.
        similar->durationRemain = effect.duration;
        return;
    }

    if (effect.activeVisualEffect) {
        // Until here the field holds the template; from here on it holds this unit's own instance,
        // which TakeOffVisual can hand back to the pool.
        effect.activeVisualEffect = ObjectPoolManager::Spawn(effect.activeVisualEffect, GetTargetPoint());
        effect.activeVisualEffect->SetParent(&object());
    }
    effect.durationRemain = effect.duration;
    allEffectList.push_back(std::move(effect));
    UpdateActiveEffect();
}

void Unit::IterateEffect() {
    const auto hasEnded = [](const Effect& effect) { return effect.durationRemain <= 0; };
    for (Effect& effect : allEffectList) {
        // An infinite duration stays infinite under this subtraction, so such an effect ends only
        // when its remaining time is set or the list is cleared.
        effect.durationRemain -= Time::Delta();
        if (hasEnded(effect)) TakeOffVisual(effect);
    }
    // Uses the same test as the loop above, so exactly the effects whose visuals were taken off
    // are removed.
    if (std::erase_if(allEffectList, hasEnded)) UpdateActiveEffect();
}

// Rebuilds from nothing instead of undoing single effects, since a multiplier of 0 could not be
// divided out again. Modifiers of 2 and 3 add up to 5, while multipliers of 0.5 and 0.5 come to
// 0.25.
void Unit::UpdateActiveEffect() {
    activeEffectMod.Reset();
    activeEffectMul.Reset();
    for (const Effect& effect : allEffectList) {
        activeEffectMod.stun |= effect.stun;
        if (effect.IsMultiplier()) {
            Accumulate(activeEffectMul.stats, effect.stats, std::multiplies());
        } else {
            // Scaled on a copy: this runs again at each change, and scaling the effect itself
            // would apply the armor modifier over and over.
            Stats values = effect.stats;
            values.hpRate *= DamageTable::GetModifier(GetArmorType(), values.damageType);
            Accumulate(activeEffectMod.stats, values, std::plus());
        }
    }
}

void Unit::ClearAllEffect() {
    std::ranges::for_each(allEffectList, TakeOffVisual);
    allEffectList.clear();
    UpdateActiveEffect();
}

std::vector<Effect> Unit::GetEffectOnHit() {
    const std::vector<int>& ids = statsList[level].effectOnHitIDList;
    std::vector<Effect> effects;
    if (IsTower()) {
        effects = PerkTerms::EffectsOnHit(PerkTerms::units, prefabID, ids);
    } else {
        // Creeps look the ids up once and keep the positions, whereas towers ask PerkTerms on each
        // call.
        if (cachedEffOnHitList.empty())
            for (const int id : ids) cachedEffOnHitList.push_back(Effect_DB::GetPrefabIndex(id));
        for (const int position : cachedEffOnHitList)
            if (const Effect* effect = Effect_DB::GetItem(position)) effects.push_back(effect->Clone());
    }
    for (Effect& effect : effects) effect.SetType(level, *this);
    return effects;
}

void Unit::BuffForGood(Unit& target) {
    for (Effect& effect : GetEffectOnHit()) {
        effect.duration = infinity;
        target.ApplyEffect(std::move(effect));
    }
}

}  // namespace Garvek
