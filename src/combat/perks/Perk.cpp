/*
 * Decides whether a perk can be bought, charges for it and puts it into force. UpdateStatus weighs
 * level, wave, purchased perks and prerequisites, and GetDespUnavailable words the result.
 * Purchase spends the price, marks the perk and, in a game scene, calls TakeEffect, which branches
 * on the type. Some types hand their gain to a manager at once; others register their prefabID
 * with PerkManager, and CheckID tells which ids such a perk covers. Reading from content begins
 * with neutral values, so fields left out change nothing.
 */
#include "combat/perks/Perk.h"

#include <fmt/format.h>

#include "combat/abilities/AbilityManager.h"
#include "combat/databases/Perk_DB.h"
#include "combat/databases/Rsc_DB.h"
#include "combat/databases/Tower_DB.h"
#include "combat/perks/PerkManager.h"
#include "combat/units/UnitTower.h"
#include "level/building/TowerManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

/// The four calls through which a perk raises one source of income.
struct IncomeCalls {
    // Sums of a single gain are whole numbers, while factors keep their fraction.
    void (*addMod)(int);
    void (*addModList)(const Perk::Amounts&);
    void (*addMul)(float);
    void (*addMulList)(const Perk::Amounts&);
};

// The functions are matched to the members by position: sum, list of sums, factor, list of
// factors. The two list members share a type, so swapping them would still compile.
constexpr IncomeCalls allIncome{PerkManager::AddRscGainMod, PerkManager::AddRscGainModList, PerkManager::AddRscGainMul,
                                PerkManager::AddRscGainMulList};
constexpr IncomeCalls killIncome{PerkManager::AddRscGainModCreepKilled, PerkManager::AddRscGainModCreepKilledList,
                                 PerkManager::AddRscGainMulCreepKilled, PerkManager::AddRscGainMulCreepKilledList};
constexpr IncomeCalls waveIncome{PerkManager::AddRscGainModWaveCleared, PerkManager::AddRscGainModWaveClearedList,
                                 PerkManager::AddRscGainMulWaveCleared, PerkManager::AddRscGainMulWaveClearedList};
constexpr IncomeCalls towerIncome{PerkManager::AddRscGainModRscTower, PerkManager::AddRscGainModRscTowerList,
                                  PerkManager::AddRscGainMulRscTower, PerkManager::AddRscGainMulRscTowerList};

// The single gain and the list are both passed on, so a perk can use either or both; the neutral
// gain, 0 or 1, leaves the single one without effect. A sum is cut to a whole number: 2.9 adds 2.
void RaiseIncome(const Perk& perk, const IncomeCalls& income) {
    if (perk.IsMultiplier()) {
        income.addMul(perk.gain);
        income.addMulList(perk.gainList);
    } else {
        income.addMod(TruncateToInt(perk.gain));
        income.addModList(perk.gainList);
    }
}

void RaiseWaveReward(const Perk& perk, int& modifier, float& multiplier) {
    if (perk.IsMultiplier())
        multiplier *= perk.gain;
    else
        modifier += RoundToInt(perk.gain);
}

std::string NamesOf(const Perk::IDs& ids) {
    std::vector<std::string> names;
    // An id without a perk in the database is passed over, and so leaves no gap between the
    // commas.
    for (const int id : ids)
        if (const Perk* perk = Perk_DB::GetPrefab(id)) names.push_back(perk->name);
    return fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

void Perk::Describe(Fields<Perk>& fields) {
    fields.Inherit<TDItem>()
        .Add("type", &Perk::type)
        .Add("groupID", &Perk::groupID)
        .Add("hideInInspector", &Perk::hideInInspector)
        .Add("autoUnlockOnLevel", &Perk::autoUnlockOnLevel)
        .Add("autoUnlockOnWave", &Perk::autoUnlockOnWave)
        .Add("cost", &Perk::cost)
        .Add("costRsc", &Perk::costRsc)
        .Entries(resourceTypes)
        .Add("minLevel", &Perk::minLevel)
        .Add("minWave", &Perk::minWave)
        .Add("minPerkCount", &Perk::minPerkCount)
        .Add("prereq", &Perk::prereq)
        .Add("repeatable", &Perk::repeatable)
        .Add("effType", &Perk::effType)
        .Add("newTowerPID", &Perk::newTowerPID)
        .In(towers)
        .Add("newAbilityPID", &Perk::newAbilityPID)
        .Add("replaceTowerPID", &Perk::replaceTowerPID)
        .In(towersOrNone)
        .Add("replaceAbilityPID", &Perk::replaceAbilityPID)
        .Add("applyToAll", &Perk::applyToAll)
        .Add("towerPIDList", &Perk::towerPIDList)
        .In(towers)
        .Add("abilityPIDList", &Perk::abilityPIDList)
        .Add("perkPIDList", &Perk::perkPIDList)
        .Add("effectPIDList", &Perk::effectPIDList)
        .Add("effect", &Perk::effect)
        .Add("costMul", &Perk::costMul)
        .Add("gain", &Perk::gain)
        .Add("gainList", &Perk::gainList)
        .EntriesUpTo(resourceTypes)
        .Add("unlockAllUpgrade", &Perk::unlockAllUpgrade)
        .Add("towerUpgradeList", &Perk::towerUpgradeList);
}

Perk Perk::Clone() const {
    Perk clone = *this;
    // The copy starts as not yet bought, whatever the state of the perk it came from. With bound_
    // false, OnHitEffects gives nothing from it.
    clone.status = _Status::Ready;
    clone.purchasedCount = 0;
    clone.bound_ = false;
    return clone;
}

Perk::_Status Perk::UpdateStatus() {
    // A purchased perk keeps its status, so the conditions below cannot make it available again.
    if (IsPurchased()) return status;
    status = _Status::Ready;
    // Each later check overwrites the earlier ones, so the status shows the last condition that
    // fails: prerequisites outrank the perk count, which outranks the wave, which outranks the
    // level. A minLevel or minWave of 0 or less sets no condition.
    if (minLevel > 0 && *GameControl::highestLevelID < minLevel) status = _Status::InsufficientLvl;
    // The wave index counts from 0 and minWave from 1: at index 4 the current wave is 5, which
    // satisfies a minWave of 5.
    if (minWave > 0 && SpawnManager::GetCurrentWaveIndex() + 1 < minWave) status = _Status::InsufficientWave;
    if (PerkManager::GetPurchasedPerkCount() < minPerkCount) status = _Status::InsufficientPP;
    // Must come before the test of prereq, since an id still in the list after it counts as unmet.
    // GetDespUnavailable names those same ids.
    VerifyPrereq();
    if (!prereq.empty()) status = _Status::PrereqNoMet;
    return status;
}

void Perk::VerifyPrereq() { PerkManager::VerifyPerkPrereq(prereq); }

// Words the status as it stands and does not refresh it, so UpdateStatus has to run first for a
// current answer. A status without a case here gives an empty text.
std::string Perk::GetDespUnavailable() const {
    switch (status) {
        case _Status::PrereqNoMet: return "require " + NamesOf(prereq);
        case _Status::InsufficientPP: return fmt::format("available after {} perks has been purchased", minPerkCount);
        case _Status::InsufficientWave: return fmt::format("available after wave {}", minWave);
        case _Status::InsufficientLvl: return "available in later game";
        default: return "";
    }
}

bool Perk::HasSufficientRsc() const {
    return PerkManager::UseRscManagerForCost() ? RscManager::HasSufficientRsc(costRsc)
                                               : PerkManager::HasSufficientRsc(static_cast<float>(cost));
}

int Perk::GetPurchaseCost() const {
    // Rounded once, after the factor is applied: a cost of 7 at a factor of 0.9 is 6.3 and charges
    // 6.
    return RoundToInt(static_cast<float>(cost) * PerkManager::GetPerkCostMul(prefabID));
}

Perk::Amounts Perk::GetPurchaseCostRsc() const {
    // A copy, so that costRsc keeps the base price whatever is done to this list.
    Amounts price = costRsc;
    return RscManager::ApplyMultiplier(price, PerkManager::GetPerkCost(prefabID));
}

// Neither status nor funds are tested here, so the caller settles both beforehand. With useRsc
// false the perk costs nothing.
Perk::_Status Perk::Purchase(bool useRsc) {
    if (useRsc && PerkManager::UseRscManagerForCost())
        RscManager::SpendRsc(GetPurchaseCostRsc());
    else if (useRsc)
        PerkManager::SpendRsc(GetPurchaseCost());
    // Set before TakeEffect, so that code called from there already finds the perk purchased.
    // Outside a game scene the mark is all that changes here.
    status = _Status::Purchased;
    if (PerkManager::InGameScene()) TakeEffect();
    return status;
}

void Perk::TakeEffect() {
    using enum _PerkType;
    // Dereferenced whatever the type, so PerkManager must exist before a perk takes effect.
    PerkManager& manager = *PerkManager::instance;
    switch (type) {
        case NewTower:
            return TowerManager::AddBuildable(newTowerPID, replaceTowerPID,
                                              fmt::format("the perk \"{}\" of content/{}.yaml", name, Perk_DB::path));
        case NewAbility: return AbilityManager::AddAbility(newAbilityPID, replaceAbilityPID);
        case ModifyTower:
            PerkManager::AddUnitPerkID(prefabID);
            SetupCallback();
            return OnModifyTowerPurchased();
        case ModifyAbility: PerkManager::AddAbilityPerkID(prefabID); return SetupCallback();
        case ModifyEffect: PerkManager::AddEffectPerkID(prefabID); return SetupCallback();
        case ModifyPerkCost: return PerkManager::AddPerkPerkID(prefabID);
        case UnlockTowerUpgrade: return PerkManager::AddTowerUpgradePerkID(prefabID);

        // Lives are whole, so the fraction of the gain is cut off here and for the life cap,
        // whereas regeneration below takes the gain as it is.
        case GainLife: return GameControl::GainLife(TruncateToInt(gain));
        case LifeCap: return GameControl::ModifyLifeCap(TruncateToInt(gain));
        case LifeRegen:
            return IsMultiplier() ? GameControl::ModifyLifeRegenMultiplier(gain) : GameControl::ModifyLifeRegen(gain);
        case LifeGainWaveCleared:
            return RaiseWaveReward(*this, manager.lifeGainOnWaveClearedMod, manager.lifeGainOnWaveClearedMul);

        // GainRsc and RscRegen read gainList alone; the four income types after them use both gain
        // and gainList.
        case GainRsc: return RscManager::GainRsc(gainList);
        case RscRegen:
            return IsMultiplier() ? RscManager::ModifyRegenMulRate(gainList) : RscManager::ModifyRegenModRate(gainList);
        case RscGain: return RaiseIncome(*this, allIncome);
        case RscGainCreepDestroyed: return RaiseIncome(*this, killIncome);
        case RscGainWaveCleared: return RaiseIncome(*this, waveIncome);
        case RscGainResourceTower: return RaiseIncome(*this, towerIncome);

        case AbilityRscCap:
            // The cap moves by whole points when it is a sum, so the gain is rounded; as a factor
            // it keeps its fraction, as regeneration does in both forms.
            return IsMultiplier() ? AbilityManager::MultiplyRscCap(gain)
                                  : AbilityManager::ModifyRscCap(RoundToInt(gain));
        case AbilityRscRegen:
            return IsMultiplier() ? AbilityManager::ModifyRscRegenMultiplier(gain)
                                  : AbilityManager::ModifyRscRegen(gain);
        case AbilityRscGainWaveCleared:
            return RaiseWaveReward(*this, manager.abRscGainOnWaveClearedMod, manager.abRscGainOnWaveClearedMul);
    }
}

void Perk::OnModifyTowerPurchased() const {
    const auto boost = [this](const UnitTower& tower, Stat stat) -> float {
        const float value = effect.stats.*stat;
        if (IsMultiplier()) return value > 1 ? tower.statsList[tower.level].*stat * value : 0;
        // A negative modifier counts as 0, so it takes nothing from a standing tower: 25 adds 25,
        // and -25 adds 0.
        return std::max(value, 0.f);
    };
    for (UnitTower* tower : TowerManager::GetActiveTowerList()) {
        tower->hp += boost(*tower, &Stats::hp);
        tower->sh += boost(*tower, &Stats::sh);
    }
}

bool Perk::CheckID(int id) const {
    // Comes before the type, so the id lists need not be filled for a perk that applies to all.
    // Otherwise an empty list covers no id.
    if (applyToAll) return true;
    switch (type) {
        case _PerkType::ModifyTower:
        case _PerkType::UnlockTowerUpgrade: return std::ranges::count(towerPIDList, id);
        case _PerkType::ModifyAbility: return std::ranges::count(abilityPIDList, id);
        case _PerkType::ModifyEffect: return std::ranges::count(effectPIDList, id);
        case _PerkType::ModifyPerkCost: return std::ranges::count(perkPIDList, id);
        default: return false;
    }
}

float Perk::Modifier(Stat stat, int id) const {
    if (stat == &Stats::effectOnHitChance && bound_ && !IsMultiplier())
        Log::Info(fmt::format("GetModEffOnHitChance  {}", effect.stats.effectOnHitChance));
    // 0 is neutral in a sum, so a caller can add up perks without first asking which of them
    // apply.
    return Adds(id) ? effect.stats.*stat : 0;
}

Perk::IDs Perk::OnHitEffects(bool overriding, int id) const {
    // The flag has to match exactly, so one call yields the lists that override existing effects
    // and another the lists that do not; a perk never appears in both.
    const bool applies = bound_ && effect.stats.overrideExistingEffect == overriding && CheckID(id);
    return applies ? effect.stats.effectOnHitIDList : IDs();
}

}  // namespace Garvek

void Engine::Codec<Garvek::Perk>::Read(Garvek::Perk& perk, const Node& node, const ReadContext& context) {
    // Read first, because the neutral values below depend on it, and the full read then overwrites
    // what the content gives. A multiplier perk that gives only a costMul of 0.8 thus keeps a gain
    // of 1.
    perk.effType = Engine::Read(node["effType"], perk.effType);
    // The nested effect inherits the perk's type unless it names its own, and keeps this neutral
    // duration when the content leaves it out.
    perk.effect = Garvek::Effect::Neutral(perk.effType);
    perk.costMul = perk.gain = perk.IsMultiplier() ? 1 : 0;
    FieldsOf<Garvek::Perk>().Read(&perk, node, context);
}
