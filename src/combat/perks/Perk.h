#pragma once

#include <string>
#include <vector>

#include "combat/effects/Effect.h"

namespace Garvek {

enum class _PerkType {
    NewTower,
    NewAbility,
    ModifyTower,
    ModifyAbility,
    ModifyEffect,
    ModifyPerkCost,
    GainLife,
    LifeCap,
    LifeRegen,
    LifeGainWaveCleared,
    GainRsc,
    RscRegen,
    RscGain,
    RscGainCreepDestroyed,
    RscGainWaveCleared,
    RscGainResourceTower,
    AbilityRscCap,
    AbilityRscRegen,
    AbilityRscGainWaveCleared,
    UnlockTowerUpgrade
};
constexpr auto EnumNames(_PerkType) {
    return "NewTower NewAbility ModifyTower ModifyAbility ModifyEffect ModifyPerkCost GainLife LifeCap LifeRegen "
           "LifeGainWaveCleared GainRsc RscRegen RscGain RscGainCreepDestroyed RscGainWaveCleared RscGainResourceTower "
           "AbilityRscCap AbilityRscRegen AbilityRscGainWaveCleared UnlockTowerUpgrade";
}

/// An upgrade bought during a level: its price, its requirements and what it changes.
class Perk : public TDItem {
public:
    using _EffType = Effect::_EffType;
    enum class _Status { Ready, Purchased, PrereqNoMet, InsufficientPP, InsufficientWave, InsufficientLvl };
    using Amounts = std::vector<float>;
    using IDs = std::vector<int>;

    _PerkType type = _PerkType::NewTower;
    int groupID = 0;
    bool hideInInspector = false;
    int autoUnlockOnLevel = -1;
    int autoUnlockOnWave = -1;  ///< when above 0, clearing that wave grants the perk

    int cost = 0;  ///< in perk points
    Amounts costRsc;
    int minLevel = 0, minWave = 0, minPerkCount = 0;
    IDs prereq;  ///< loses the perks that have been purchased
    bool repeatable = false;

    _EffType effType = _EffType::Multiplier;
    int newTowerPID = -1, newAbilityPID = -1, replaceTowerPID = -1, replaceAbilityPID = -1;
    bool applyToAll = false;
    IDs towerPIDList, abilityPIDList, perkPIDList, effectPIDList;
    Effect effect;      ///< the values that it adds to, or multiplies with, those of a tower, an ability or an effect
    float costMul = 1;  ///< the same for an ability's cost
    float gain = 0;     ///< the amount of the life and resource kinds; for an ability, extra uses
    Amounts gainList;
    bool unlockAllUpgrade = false;
    IDs towerUpgradeList;  ///< indices into a tower's `upgradeTowerList`

    _Status status = _Status::Ready;
    int purchasedCount = 0;

    static void Describe(Fields<Perk>& fields);

    /// The definition without the state.
    Perk Clone() const;

    bool IsPurchased() const { return status == _Status::Purchased; }
    bool IsMultiplier() const { return effType == _EffType::Multiplier; }
    bool IsAvailable() { return UpdateStatus() == _Status::Ready; }
    _Status UpdateStatus();
    void VerifyPrereq();
    /// Why it cannot be bought, as of the last `UpdateStatus`.
    std::string GetDespUnavailable() const;

    bool HasSufficientRsc() const;
    int GetPurchaseCost() const;
    Amounts GetPurchaseCostRsc() const;
    /// Checks neither the status nor the price.
    _Status Purchase(bool useRsc);

    /// Whether it applies to the template of that id.
    bool CheckID(int id) const;
    /// Until this is called, every value function below gives its neutral result.
    void SetupCallback() { bound_ = true; }
    void OnModifyTowerPurchased() const;

    // What the perk does to the template of that id. An empty list is none.
    float Modifier(Stat stat, int id) const;
    float Multiplier(Stat stat, int id) const { return Multiplies(id) ? effect.stats.*stat : 1; }
    Amounts Modifier(RscStat stat, int id) const { return Adds(id) ? effect.stats.*stat : Amounts{}; }
    Amounts Multiplier(RscStat stat, int id) const { return Multiplies(id) ? effect.stats.*stat : Amounts{}; }

    float GetModUseLimit(int id) const { return Adds(id) ? gain : 0; }
    float GetModCost(int id) const { return Adds(id) ? costMul : 0; }
    Amounts GetModCostRsc(int id) const { return Modifier(&Stats::cost, id); }
    float GetModBuildDur(int id) const { return Modifier(&Stats::buildDuration, id); }
    float GetModSellDur(int id) const { return Modifier(&Stats::sellDuration, id); }
    float GetModHP(int id) const { return Modifier(&Stats::hp, id); }
    float GetModSH(int id) const { return Modifier(&Stats::sh, id); }
    float GetModSHRegen(int id) const { return Modifier(&Stats::shRegen, id); }
    float GetModSHStagger(int id) const { return Modifier(&Stats::shStagger, id); }
    float GetModDmgMin(int id) const { return Modifier(&Stats::damageMin, id); }
    float GetModDmgMax(int id) const { return Modifier(&Stats::damageMax, id); }
    float GetModRange(int id) const { return Modifier(&Stats::attackRange, id); }
    float GetModAOE(int id) const { return Modifier(&Stats::aoeRange, id); }
    float GetModCD(int id) const { return Modifier(&Stats::cooldown, id); }
    float GetModHit(int id) const { return Modifier(&Stats::hit, id); }
    float GetModDodge(int id) const { return Modifier(&Stats::dodge, id); }
    float GetModCrit(int id) const { return Modifier(&Stats::critChance, id); }
    float GetModCritMul(int id) const { return Modifier(&Stats::critMultiplier, id); }
    float GetModDmgReduc(int id) const { return Modifier(&Stats::dmgReduc, id); }
    float GetModCritReduc(int id) const { return Modifier(&Stats::critReduc, id); }
    float GetModEffOnHitChance(int id) const { return Modifier(&Stats::effectOnHitChance, id); }
    Amounts GetModRscGain(int id) const { return Modifier(&Stats::rscGain, id); }

    float GetMulCost(int id) const { return Multiplies(id) ? costMul : 1; }
    Amounts GetMulCostRsc(int id) const { return Multiplier(&Stats::cost, id); }
    float GetMulBuildDur(int id) const { return Multiplier(&Stats::buildDuration, id); }
    float GetMulSellDur(int id) const { return Multiplier(&Stats::sellDuration, id); }
    float GetMulHP(int id) const { return Multiplier(&Stats::hp, id); }
    float GetMulSH(int id) const { return Multiplier(&Stats::sh, id); }
    float GetMulSHRegen(int id) const { return Multiplier(&Stats::shRegen, id); }
    float GetMulSHStagger(int id) const { return Multiplier(&Stats::shStagger, id); }
    float GetMulDmgMin(int id) const { return Multiplier(&Stats::damageMin, id); }
    float GetMulDmgMax(int id) const { return Multiplier(&Stats::damageMax, id); }
    float GetMulRange(int id) const { return Multiplier(&Stats::attackRange, id); }
    float GetMulAOE(int id) const { return Multiplier(&Stats::aoeRange, id); }
    float GetMulCD(int id) const { return Multiplier(&Stats::cooldown, id); }
    float GetMulHit(int id) const { return Multiplier(&Stats::hit, id); }
    float GetMulDodge(int id) const { return Multiplier(&Stats::dodge, id); }
    float GetMulCrit(int id) const { return Multiplier(&Stats::critChance, id); }
    float GetMulCritMul(int id) const { return Multiplier(&Stats::critMultiplier, id); }
    float GetMulDmgReduc(int id) const { return Multiplier(&Stats::dmgReduc, id); }
    float GetMulCritReduc(int id) const { return Multiplier(&Stats::critReduc, id); }
    float GetMulEffOnHitChance(int id) const { return Multiplier(&Stats::effectOnHitChance, id); }
    Amounts GetMulRscGain(int id) const { return Multiplier(&Stats::rscGain, id); }

    IDs GetOverrideOnHitEff(int id) const { return OnHitEffects(true, id); }
    IDs GetAppendOnHitEff(int id) const { return OnHitEffects(false, id); }

    // No kind of perk changes the price of another.
    Amounts GetCost(int) const { return {}; }
    float GetCostMul(int) const { return 1; }

private:
    bool Adds(int id) const { return bound_ && !IsMultiplier() && CheckID(id); }
    bool Multiplies(int id) const { return bound_ && IsMultiplier() && CheckID(id); }
    IDs OnHitEffects(bool overriding, int id) const;
    void TakeEffect();

    bool bound_ = false;
};

}  // namespace Garvek

/// The values that content leaves out are neutral for the perk's `effType`.
template <>
struct Engine::Codec<Garvek::Perk> : PlainCodec<Garvek::Perk> {
    static void Read(Garvek::Perk& perk, const Node& node, const ReadContext& context);
};
