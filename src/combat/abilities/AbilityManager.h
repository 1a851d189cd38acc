#pragma once

#include <memory>
#include <vector>

#include "combat/abilities/Ability.h"
#include "combat/attacks/TargetingInfo.h"

namespace Garvek {

/// The level's abilities, the resource that pays for them, and the choice of their targets. Only `IsEnabled`,
/// `GainRsc`, `AddAbility`, the perks' changes and the selection queries may be called in a level without one.
class AbilityManager : public Component {
public:
    static inline Ref<AbilityManager> instance;

    bool useRscManagerForCost = false;  ///< abilities are paid from the level's resources
    bool startWithFullRsc = true;
    int rsc = 0, rscCap = 100;
    float rscRegenRate = 2, rscRegenMultiplier = 1;  ///< per second
    float rscRegenCache = 0;

    std::vector<int> unavailablePrefabIDList;
    std::vector<std::shared_ptr<Ability>> abilityList;

    Ref<SceneObject> tgtSelectIndicator;  ///< for the abilities that have no marker of their own
    Ref<SceneObject> activeTgtSelectIndicator;
    int pendingTgtAbilityIdx = -1;  ///< the ability that waits for a target
    float tgtSelectCooldown = 0;    ///< the game time at which it was selected

    static void Describe(Fields<AbilityManager>& fields);
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    static bool IsEnabled() { return instance; }
    static AbilityManager* GetInstance() { return instance; }
    static bool UseRscManagerForCost() { return instance->useRscManagerForCost; }

    static int GetRsc() { return instance->rsc; }
    static int GetRscCap() { return instance->rscCap; }
    static float GetRscRatio();
    static bool HasSufficientRsc(float value) { return value <= static_cast<float>(instance->rsc); }
    /// May go beyond the cap.
    static void GainRsc(int value);
    static void SpendRsc(int value) { GainRsc(-value); }

    static void MultiplyRscCap(float mul);
    static void ModifyRscCap(int value);
    static void ModifyRscRegen(float value);
    static void ModifyRscRegenMultiplier(float value);

    static const std::vector<std::shared_ptr<Ability>>& GetAbilityList() { return instance->abilityList; }
    static Ability* GetAbility(int idx) { return instance->abilityList[idx].get(); }
    static void AddAbility(int prefabID, int replacePrefabID = -1);
    static bool RequireTargetSelection(int idx) { return GetAbility(idx)->requireTargetSelection; }
    static Ability::_Status IsReady(int idx) { return GetAbility(idx)->IsReady(); }

    static int GetPendingTargetAbilityIndex() { return instance ? instance->pendingTgtAbilityIdx : -1; }
    static bool InTargetSelectionMode() { return GetPendingTargetAbilityIndex() >= 0; }
    static void SelectAbility(int idx);
    static void ClearSelect();

    // An index below 0 means the pending ability.
    static TargetingInfo OnCursorDown(Vec2 pointer, int idx = -1);
    static void ActivateAbility(int idx, Vec3 pos = origin);

    /// A hidden copy of a target marker below `parent`; null for none.
    static SceneObject* CopyIndicator(const SceneObject* indicator, SceneObject& parent);

private:
    Routine Prepare();
    void RegenerateRsc();
};

}  // namespace Garvek
