#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/Effect.h"
#include "engine/audio/Sound.h"

namespace Garvek {

/// A support item: a strike, a cloud or a buff that the player fires from the ability bar.
class Ability : public TDItem, public std::enable_shared_from_this<Ability> {
public:
    enum class _TargetType { Hostile, Friendly, All };
    enum class _EffectType { Default, Custom };
    enum class _Status { Ready, OnCooldown, InsufficientRsc, UseLimitReached };
    friend constexpr auto EnumNames(_TargetType) { return "Hostile Friendly All"; }
    friend constexpr auto EnumNames(_EffectType) { return "Default Custom"; }

    bool requireTargetSelection = true;  ///< otherwise it works on every target at once
    bool requireUnitAsTarget = false;
    _TargetType targetType = _TargetType::Hostile;

    int useLimit = -1;  ///< per level; 0 or less is no limit
    int useCount = 0;
    float currentCD = 0;
    float cost = 10;  ///< in the ability resource; `stats.cost` is the price in the level's resources

    _EffectType effectType = _EffectType::Default;  ///< `Custom` leaves the effect to a listener of the activation
    float effectDelay = 0;
    Stats stats;

    Ref<SceneObject> tgtSelectIndicator;
    VisualObject effectOnActivate, effectOnTarget;
    Asset<Sound> soundOnActivate;
    bool hideInInspector = false;

    static void Describe(Fields<Ability>& fields);

    std::shared_ptr<Ability> Clone() const;
    void Init(int ID, SceneObject& abManagerT);

    /// The saved counts of this item: what the player owns, and how many of those were taken into the level.
    std::string StockKey() const;
    std::string TakenInKey() const { return StockKey() + "Selected"; }

    bool CanTargetAll() const { return targetType == _TargetType::All; }
    bool MustTargetHostile() const { return targetType == _TargetType::Hostile; }
    bool MustTargetFriendly() const { return targetType == _TargetType::Friendly; }

    /// Does not ask whether the ability is ready.
    void Activate(Vec3 pos);
    std::vector<Unit*> GetTargetList(Vec3 pos) const;
    std::vector<Effect> GetEffectOnHit() const;

    _Status IsReady() const;
    bool OnCooldown() const { return currentCD > 0; }
    float GetCDRatio() const;
    void IterateCooldown();

    bool UseLimitReached() const { return useLimit > 0 && useCount >= GetUseLimit(); }
    int GetUseLimit() const;
    /// Such as "2/3"; empty without a limit.
    std::string GetUseLimitText() const;

    int GetCost() const { return RoundToInt((cost + GetModCost()) * GetMulCost()); }
    std::vector<float> GetCostRsc() const;
    int GetDamageType() const { return stats.damageType; }
    float GetDamageMin() const { return Resolve(&Stats::damageMin); }
    float GetDamageMax() const { return Resolve(&Stats::damageMax); }
    float GetAOERange() const { return Resolve(&Stats::aoeRange); }
    float GetCooldown() const { return Resolve(&Stats::cooldown); }
    float GetHit() const { return Resolve(&Stats::hit); }
    float GetCrit() const { return Resolve(&Stats::critChance); }
    float GetCritMultiplier() const { return Resolve(&Stats::critMultiplier); }
    float GetEffectOnHitChance() const { return Resolve(&Stats::effectOnHitChance); }

    float GetModUseLimit() const;
    float GetModCost() const;
    std::vector<float> GetModCostRsc() const;
    float GetModDmgMin() const { return Modifier(&Stats::damageMin); }
    float GetModDmgMax() const { return Modifier(&Stats::damageMax); }
    float GetModAOE() const { return Modifier(&Stats::aoeRange); }
    float GetModCD() const { return Modifier(&Stats::cooldown); }
    float GetModHit() const { return Modifier(&Stats::hit); }
    float GetModCrit() const { return Modifier(&Stats::critChance); }
    float GetModCritMul() const { return Modifier(&Stats::critMultiplier); }
    float GetModEffOnHitChance() const { return Modifier(&Stats::effectOnHitChance); }

    float GetMulCost() const;
    std::vector<float> GetMulCostRsc() const;
    float GetMulDmgMin() const { return Multiplier(&Stats::damageMin); }
    float GetMulDmgMax() const { return Multiplier(&Stats::damageMax); }
    float GetMulAOE() const { return Multiplier(&Stats::aoeRange); }
    float GetMulCD() const { return Multiplier(&Stats::cooldown); }
    float GetMulHit() const { return Multiplier(&Stats::hit); }
    float GetMulCrit() const { return Multiplier(&Stats::critChance); }
    float GetMulCritMul() const { return Multiplier(&Stats::critMultiplier); }
    float GetMulEffOnHitChance() const { return Multiplier(&Stats::effectOnHitChance); }

private:
    float Resolve(Stat stat) const { return (stats.*stat + Modifier(stat)) * Multiplier(stat); }
    float Modifier(Stat stat) const;
    float Multiplier(Stat stat) const;

    /// Shares the ability, which a perk may replace while the effect is still running.
    static Routine RunEffect(std::shared_ptr<Ability> ability, Vec3 pos);
    void Strike(Vec3 pos, const char* round) const;
};

}  // namespace Garvek
