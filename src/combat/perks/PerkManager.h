#pragma once

#include <array>
#include <span>
#include <vector>

#include "combat/perks/Perk.h"
#include "combat/perks/PerkTerms.h"

namespace Garvek {

/// The level's perks and perk points, and what the purchased ones change. A level may do without it.
class PerkManager : public Component, public PerkTerms {
public:
    static inline Ref<PerkManager> instance;

    bool inGameScene = true;  ///< otherwise a purchase takes no effect
    bool carryOver = false;   ///< points and purchases pass from a won level to the next
    bool useRscManagerForCost = false;
    int rsc = 0;  ///< perk points
    IDs unavailablePrefabIDList, purchasedPrefabIDList;
    std::vector<Perk> perkList;

    int lifeGainOnWaveClearedMod = 0, abRscGainOnWaveClearedMod = 0;
    float lifeGainOnWaveClearedMul = 1, abRscGainOnWaveClearedMul = 1;

    static void Describe(Fields<PerkManager>& fields);
    void OnCreate() override;
    void OnStart() override;

    static bool IsEnabled() { return instance; }
    static bool InGameScene() { return instance->inGameScene; }
    static bool UseRscManagerForCost() { return instance && instance->useRscManagerForCost; }

    static int GetRsc() { return instance->rsc; }
    static bool HasSufficientRsc(float value) { return value <= static_cast<float>(instance->rsc); }
    static void GainRsc(int value);
    static void SpendRsc(int value) { GainRsc(-value); }

    static std::vector<Perk>& GetPerkList() { return instance->perkList; }
    static Perk* GetPerkFromList(int idx) { return &instance->perkList[idx]; }
    /// Null when this level does not offer it.
    static Perk* GetPerk(int prefabID);
    static int GetPurchasedPerkCount() { return static_cast<int>(instance->purchasedPrefabIDList.size()); }
    /// Removes the purchased perks from the list.
    static IDs& VerifyPerkPrereq(IDs& prereq);

    static bool PurchasePerk(int idx) { return _PurchasePerk(idx, true); }
    static bool _PurchasePerk(int idx, bool useRsc);
    /// Grants the perks that are due once that many waves are cleared.
    static void WaveCleared(int waveIdx);
    /// Keeps points and purchases for the next level that has `carryOver`.
    static void CachedProgress();

    static void AddUnitPerkID(int ID) { Register(units, ID); }
    static void AddAbilityPerkID(int ID) { Register(abilities, ID); }
    static void AddEffectPerkID(int ID) { Register(effects, ID); }
    static void AddPerkPerkID(int ID) { Register(perkPrices, ID); }
    static void AddTowerUpgradePerkID(int ID) { Register(towerUpgrades, ID); }
    /// In order of purchase.
    static std::span<const Perk* const> Registered(Domain domain) {
        return instance ? instance->registered_[domain] : std::span<const Perk* const>();
    }

    static void AddRscGainMod(int val);
    static void AddRscGainMul(float val) { Gains(all).Multiply(val); }
    static void AddRscGainModList(const Amounts& list) { Gains(all).Add(list); }
    static void AddRscGainMulList(const Amounts& list) { Gains(all).Multiply(list); }
    static void AddRscGainModCreepKilled(int val) { Gains(creepKilled).Add(val); }
    static void AddRscGainMulCreepKilled(float val) { Gains(creepKilled).Multiply(val); }
    static void AddRscGainModCreepKilledList(const Amounts& list) { Gains(creepKilled).Add(list); }
    static void AddRscGainMulCreepKilledList(const Amounts& list) { Gains(creepKilled).Multiply(list); }
    static void AddRscGainModWaveCleared(int val) { Gains(waveCleared).Add(val); }
    static void AddRscGainMulWaveCleared(float val) { Gains(waveCleared).Multiply(val); }
    static void AddRscGainModWaveClearedList(const Amounts& list) { Gains(waveCleared).Add(list); }
    static void AddRscGainMulWaveClearedList(const Amounts& list) { Gains(waveCleared).Multiply(list); }
    static void AddRscGainModRscTower(int val) { Gains(rscTower).Add(val); }
    static void AddRscGainMulRscTower(float val) { Gains(rscTower).Multiply(val); }
    static void AddRscGainModRscTowerList(const Amounts& list) { Gains(rscTower).Add(list); }
    static void AddRscGainMulRscTowerList(const Amounts& list) { Gains(rscTower).Multiply(list); }

    // These change the list in place.
    static Amounts& ApplyRscGain(Amounts& list) { return ApplyGains(all, list); }
    static Amounts& ApplyRscGainCreepKilled(Amounts& list) { return ApplyGains(creepKilled, list); }
    static Amounts& ApplyRscGainWaveCleared(Amounts& list) { return ApplyGains(waveCleared, list); }
    static Amounts& ApplyRscGainRscTower(Amounts& list) { return ApplyGains(rscTower, list); }

    static int GetLifeGainOnWaveCleared(int gain);
    static int GetAbRscGainOnWaveCleared(int gain);

private:
    /// What the perks do to one source of income.
    struct GainTerms {
        int mod = 0;
        float mul = 1;
        std::vector<int> modList;
        Amounts mulList;

        void Add(int val) { mod += val; }
        void Multiply(float val) { mul *= val; }
        void Add(const Amounts& list);
        void Multiply(const Amounts& list);
    };
    enum Income { all, creepKilled, waveCleared, rscTower, incomeCount };

    static GainTerms& Gains(Income income) { return instance->gains_[income]; }
    static Amounts& ApplyGains(Income income, Amounts& list);
    static void Register(Domain domain, int ID);

    std::array<GainTerms, incomeCount> gains_;
    std::array<std::vector<const Perk*>, domainCount> registered_;
};

}  // namespace Garvek
