/*
 * Builds a level's perk list from the database, grants and sells perks from it, and keeps the
 * running terms by which they change income. `OnCreate` has to run before any purchase: it sets
 * the shared `instance`, restores carried progress and sizes the gain lists. `OnStart` then grants
 * the perks already held, and both paid and free purchases go through `_PurchasePerk`.
 * `ApplyGains` and the wave reward getters read the terms gathered so far.
 */
#include "combat/perks/PerkManager.h"

#include <fmt/format.h>

#include "combat/databases/Perk_DB.h"
#include "combat/databases/Rsc_DB.h"
#include "level/resources/RscManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

/// What the last won level that had `carryOver` left for the next.
struct Progress {
    bool cached = false;
    std::vector<int> cachedPurchasedIDList;
    int cachedRsc = 0;
};
// At namespace scope, so that it outlives the manager that filled it.
RunState<Progress> carried{};

bool Lists(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id); }

void AddOnce(std::vector<int>& ids, int id) {
    if (!Lists(ids, id)) ids.push_back(id);
}

// The modifier is added after rounding and is not multiplied: a gain of 10 with multiplier 1.5 and
// modifier 2 gives 17.
int WaveReward(int gain, float multiplier, int modifier) {
    return RoundToInt(multiplier * static_cast<float>(gain)) + modifier;
}

/// Purchases without payment, in list order.
template <class Due>
void GrantWhere(Due isDue) {
    const std::vector<Perk>& perks = PerkManager::GetPerkList();
    for (int idx = 0; idx < std::ssize(perks); ++idx)
        if (!perks[idx].IsPurchased() && isDue(perks[idx])) PerkManager::_PurchasePerk(idx, false);
}

}  // namespace

void PerkManager::Describe(Fields<PerkManager>& fields) {
    fields.Add("inGameScene", &PerkManager::inGameScene)
        .Add("carryOver", &PerkManager::carryOver)
        .Add("useRscManagerForCost", &PerkManager::useRscManagerForCost)
        .Add("rsc", &PerkManager::rsc)
        .Add("unavailablePrefabIDList", &PerkManager::unavailablePrefabIDList)
        .Add("purchasedPrefabIDList", &PerkManager::purchasedPrefabIDList);
}

void PerkManager::OnCreate() {
    instance = this;
    // Carried progress replaces the points and purchases set for this level; it is not added to
    // them.
    if (carryOver && carried->cached) {
        rsc = carried->cachedRsc;
        purchasedPrefabIDList = carried->cachedPurchasedIDList;
    }
    // `registered_` keeps pointers into this list, so it must not grow or be reordered once perks
    // are purchased.
    for (const Perk& perk : Perk_DB::GetList())
        if (!Lists(unavailablePrefabIDList, perk.prefabID)) perkList.push_back(perk.Clone());
    for (GainTerms& terms : gains_) {
        terms.modList.assign(Rsc_DB::GetCount(), 0);
        terms.mulList.assign(Rsc_DB::GetCount(), 1);
    }
}

void PerkManager::OnStart() {
    // The ids are listed already, but the perks are fresh clones without state, so each has to be
    // purchased again to take effect.
    GrantWhere([this](const Perk& perk) { return Lists(purchasedPrefabIDList, perk.prefabID); });
}

void PerkManager::GainRsc(int value) {
    if (instance && value != 0) OnPerkRscChanged(instance->rsc += value);
}

Perk* PerkManager::GetPerk(int prefabID) {
    const auto found = std::ranges::find(instance->perkList, prefabID, &Perk::prefabID);
    return found == instance->perkList.end() ? nullptr : &*found;
}

PerkManager::IDs& PerkManager::VerifyPerkPrereq(IDs& prereq) {
    std::erase_if(prereq, [](int id) { return Lists(instance->purchasedPrefabIDList, id); });
    return prereq;
}

bool PerkManager::_PurchasePerk(int idx, bool useRsc) {
    Perk& perk = *GetPerkFromList(idx);
    if (useRsc && !perk.HasSufficientRsc()) {
        GameControl::InvalidAction("Insufficient Resource");
        return false;
    }
    perk.Purchase(useRsc);
    // An id is kept once, so buying a perk again does not raise `GetPurchasedPerkCount`.
    AddOnce(instance->purchasedPrefabIDList, perk.prefabID);
    Log::Info(fmt::format("_PurchasePerk   {}    {}", perk.name, perk.prefabID));
    if (useRsc) AudioManager::OnPerkPurchased();
    return true;
}

void PerkManager::WaveCleared(int waveIdx) {
    if (!instance) return;
    // A perk set for wave 3 is still granted at wave 5 if it is not held by then; 0 or less means
    // no wave grants it.
    GrantWhere([=](const Perk& perk) { return perk.autoUnlockOnWave > 0 && waveIdx >= perk.autoUnlockOnWave; });
}

void PerkManager::CachedProgress() {
    if (!instance || !instance->carryOver) return;
    carried->cached = true;
    carried->cachedRsc = instance->rsc;
    // The ids gather from level to level, so a purchase survives a level that does not offer that
    // perk.
    for (const Perk& perk : instance->perkList)
        if (perk.IsPurchased()) AddOnce(carried->cachedPurchasedIDList, perk.prefabID);
}

void PerkManager::Register(Domain domain, int ID) {
    // Registering the same perk twice adds a second entry, and the queries then count its values
    // twice.
    if (const Perk* perk = GetPerk(ID)) instance->registered_[domain].push_back(perk);
}

void PerkManager::AddRscGainMod(int val) {
    Gains(all).Add(val);
    Log::Info(std::to_string(Gains(all).mod));
}

void PerkManager::GainTerms::Add(const Amounts& list) { RscManager::ApplyModifier(modList, list); }
void PerkManager::GainTerms::Multiply(const Amounts& list) { RscManager::ApplyMultiplier(mulList, list); }

PerkManager::Amounts& PerkManager::ApplyGains(Income income, Amounts& list) {
    if (!instance) return list;
    const GainTerms &global = Gains(all), &own = Gains(income);
    // Entries beyond the known resources stay as they are.
    for (std::size_t i = 0; i < std::min(list.size(), global.modList.size()); ++i) {
        float amount = list[i] + static_cast<float>(global.mod + global.modList[i]);
        // Both modifiers go in before either multiplier: 10 with global +2, own +3, own x2 and
        // global x1.5 gives 45. For `all`, own and global are the same terms, so this step would
        // count them twice.
        if (income != all) amount = (amount + static_cast<float>(own.mod + own.modList[i])) * own.mul * own.mulList[i];
        list[i] = amount * (global.mul * global.mulList[i]);
    }
    return list;
}

int PerkManager::GetLifeGainOnWaveCleared(int gain) {
    return instance ? WaveReward(gain, instance->lifeGainOnWaveClearedMul, instance->lifeGainOnWaveClearedMod) : gain;
}

int PerkManager::GetAbRscGainOnWaveCleared(int gain) {
    return instance ? WaveReward(gain, instance->abRscGainOnWaveClearedMul, instance->abRscGainOnWaveClearedMod) : gain;
}

}  // namespace Garvek
