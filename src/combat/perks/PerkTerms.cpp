/*
 * Answers what the purchased perks do to a tower, ability or effect by folding over the perks
 * registered for one domain. Each perk checks the id itself and gives a neutral value when it does
 * not apply, so most loops need no filter. Without a manager the list of perks is empty and the
 * starting value comes back.
 */
#include "combat/perks/PerkTerms.h"

#include "combat/databases/Effect_DB.h"
#include "combat/databases/Rsc_DB.h"
#include "combat/perks/PerkManager.h"
#include "level/resources/RscManager.h"

namespace Garvek {

// From 100, two perks that add 20 and 5 give 125.
float PerkTerms::Sum(Domain domain, Stat stat, int id, float v) {
    for (const Perk* perk : PerkManager::Registered(domain)) v += perk->Modifier(stat, id);
    return v;
}

float PerkTerms::Product(Domain domain, Stat stat, int id, float v) {
    for (const Perk* perk : PerkManager::Registered(domain)) v *= perk->Multiplier(stat, id);
    return v;
}

PerkTerms::Amounts PerkTerms::Sum(Domain domain, RscStat stat, int id) {
    // One entry per resource even when no perk applies, so the result has the same length either
    // way.
    Amounts sum(Rsc_DB::GetCount(), 0);
    for (const Perk* perk : PerkManager::Registered(domain)) RscManager::ApplyModifier(sum, perk->Modifier(stat, id));
    return sum;
}

PerkTerms::Amounts PerkTerms::Product(Domain domain, RscStat stat, int id) {
    Amounts product(Rsc_DB::GetCount(), 1);
    for (const Perk* perk : PerkManager::Registered(domain))
        RscManager::ApplyMultiplier(product, perk->Multiplier(stat, id));
    return product;
}

PerkTerms::IDs PerkTerms::OverrideOnHitEff(Domain domain, int id) {
    IDs last;
    for (const Perk* perk : PerkManager::Registered(domain))
        if (IDs ids = perk->GetOverrideOnHitEff(id); !ids.empty()) last = std::move(ids);
    return last;
}

PerkTerms::IDs PerkTerms::AppendOnHitEff(Domain domain, int id) {
    IDs all;
    for (const Perk* perk : PerkManager::Registered(domain))
        std::ranges::copy(perk->GetAppendOnHitEff(id), std::back_inserter(all));
    return all;
}

std::vector<Effect> PerkTerms::EffectsOnHit(Domain domain, int id, const IDs& ownIDs) {
    // An override drops the appended effects too, not just the template's own: own {1}, appended
    // {2} and override {5} give {5}.
    IDs ids = OverrideOnHitEff(domain, id);
    if (ids.empty()) {
        ids = ownIDs;
        std::ranges::copy(AppendOnHitEff(domain, id), std::back_inserter(ids));
    }
    std::vector<Effect> inflicted;
    for (const int effectID : ids)
        if (const Effect* effect = Effect_DB::GetPrefab(effectID)) inflicted.push_back(effect->ModifyWithPerk());
    return inflicted;
}

float PerkTerms::GetModAbilityUseLimit(int id, float v) {
    for (const Perk* perk : PerkManager::Registered(abilities)) v += perk->GetModUseLimit(id);
    return v;
}

float PerkTerms::GetModAbilityCost(int id, float v) {
    for (const Perk* perk : PerkManager::Registered(abilities)) v += perk->GetModCost(id);
    return v;
}

float PerkTerms::GetMulAbilityCost(int id, float v) {
    for (const Perk* perk : PerkManager::Registered(abilities)) v *= perk->GetMulCost(id);
    return v;
}

Effect PerkTerms::ModifyEffect(Effect eff) {
    const auto perks = PerkManager::Registered(effects);
    if (perks.empty()) return eff;
    // Modifiers and multipliers are gathered apart and applied in that order, so the order of
    // purchase does not matter: 10 with +2 and x1.5 gives 18 whichever came first.
    Effect sum = Effect::Neutral(Effect::_EffType::Modifier), product = Effect::Neutral(Effect::_EffType::Multiplier);
    for (const Perk* perk : perks) {
        if (!perk->CheckID(eff.prefabID)) continue;
        perk->IsMultiplier() ? product.ApplyMultiplier(perk->effect) : sum.ApplyModifier(perk->effect);
        // Either kind of perk can switch stun on, and none can switch it off.
        eff.stun |= perk->effect.stun;
    }
    eff.ApplyModifier(sum);
    eff.ApplyMultiplier(product);
    return eff;
}

PerkTerms::IDs PerkTerms::GetTowerUpgradeUnlockedList(int pID, int count) {
    IDs unlocked;
    for (const Perk* perk : PerkManager::Registered(towerUpgrades)) {
        if (!perk->CheckID(pID)) continue;
        for (const int idx : perk->towerUpgradeList) {
            // Two perks may open the same upgrade; it is listed once, at the place of the first.
            if (std::ranges::count(unlocked, idx)) continue;
            unlocked.push_back(idx);
            if (std::ssize(unlocked) == count) break;
        }
    }
    return unlocked;
}

float PerkTerms::GetPerkCostMul(int id, float v) {
    // `Perk::GetCostMul` is 1 for every id, so this gives back `v`.
    for (const Perk* perk : PerkManager::Registered(perkPrices)) v *= perk->GetCostMul(id);
    return v;
}

PerkTerms::Amounts PerkTerms::GetPerkCost(int id) {
    Amounts product(Rsc_DB::GetCount(), 1);
    for (const Perk* perk : PerkManager::Registered(perkPrices))
        RscManager::ApplyMultiplier(product, perk->GetCost(id));
    return product;
}

}  // namespace Garvek
