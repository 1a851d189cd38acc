#pragma once

#include <vector>

#include "level/Prelude.h"
#include "level/resources/RscItem.h"

namespace Garvek {

class ChallengeContainer;

/// The level's account: one balance for each type of resource. Amounts are rounded half to even.
class RscManager : public Component {
public:
    enum class _GainType { Generic, CreepKilled, WaveCleared, RscTower };

    static constexpr int coinIdx = 0, scoreIdx = 1;

    static inline Ref<RscManager> instance;
    static inline RunState<std::vector<RscItem>> rscItemList{};
    /// The balances of the last won level that had `carryOver`.
    static inline RunState<std::vector<int>> cachedList{};

    std::vector<int> rscList{100};
    bool carryOver = false;
    float sellValueMultiplier = 1;
    bool regenerateRsc = false;
    std::vector<float> regenModList, regenMulList, regenCachedList;
    Ref<ChallengeContainer> challengeContainer;

    static void Describe(Fields<RscManager>& fields);
    void OnCreate() override;
    void OnFixedStep() override;

    static bool Init();
    static int GetResourceCount();
    static std::vector<int>& GetResourceList() { return instance->rscList; }
    static Asset<Sprite> GetRscIcon(int idx);
    static float GetSellMultiplier() { return instance->sellValueMultiplier; }

    /// The perks change `list` in place.
    static void GainRsc(std::vector<float>& list, _GainType type = _GainType::Generic);
    static void GainRsc(std::vector<float>&& list, _GainType type = _GainType::Generic) { GainRsc(list, type); }
    static void GainRsc(const std::vector<int>& list, _GainType type = _GainType::Generic);
    static bool HasSufficientRsc(const std::vector<float>& cost);
    static bool SpendRsc(const std::vector<float>& cost);
    /// Records the balances for the next level.
    static void CachedRsc();

    static void ModifyRegenModRate(const std::vector<float>& list);
    static void ModifyRegenMulRate(const std::vector<float>& list);

    // These change `list` in place and return it. One whose length differs from the other list's stays as it is.
    static std::vector<float>& MatchRscList(std::vector<float>& list, float fill);
    static std::vector<int>& MatchRscList(std::vector<int>& list, int fill);
    static std::vector<float>& ApplyModifier(std::vector<float>& list, const std::vector<float>& mod);
    static std::vector<int>& ApplyModifier(std::vector<int>& list, const std::vector<float>& mod);
    static std::vector<float>& ApplyMultiplier(std::vector<float>& list, const std::vector<float>& mul);
    static std::vector<float>& ApplyMultiplier(std::vector<float>& list, float mul);
    static std::vector<int>& ApplyMultiplier(std::vector<int>& list, float mul);

private:
    bool Fits(const std::vector<float>& list) const;
    void Book(const std::vector<float>& amounts, int sign);
    void TakeCarriedBalances();
};

}  // namespace Garvek
