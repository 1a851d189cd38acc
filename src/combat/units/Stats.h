#pragma once

#include <vector>

#include "level/Prelude.h"

namespace Garvek {

/// The numbers of one level of a unit, of an ability or of an effect. Times are seconds, chances are 0..1, and the
/// resource lists have one entry per resource type.
struct Stats {
    float buildDuration = 1, sellDuration = 1;
    float expToNextUpgrade = 10;
    std::vector<float> cost, sellValue;

    float hp = 5, sh = 0;
    float shRegen = 0.5f;          ///< per second
    float shStagger = 3;           ///< how long a hit holds the shield's regeneration back
    float hpRate = 0, shRate = 0;  ///< per second; only an effect's count
    int armorType = 0, damageType = 0;
    float speed = 3;
    float dodge = 0;      ///< taken off the attacker's hit chance
    float dmgReduc = 0;   ///< the share of damage removed
    float critReduc = 0;  ///< infinity makes the unit immune to critical hits

    float hit = 1;
    float damageMin = 2, damageMax = 2;
    float attackRange = 2, aoeRange = 0;
    float cooldown = 1;
    float critChance = 0, critMultiplier = 0;

    float effectOnHitChance = 1;
    int effectOnHitID = -1;
    bool overrideExistingEffect = false;  ///< a perk's on-hit effects replace the unit's, where otherwise they add
    std::vector<int> effectOnHitIDList;
    std::vector<float> rscGain;  ///< a resource tower's yield per cycle

    static void Describe(Fields<Stats>& fields);

    /// Corrects, with a warning, the values that must be above 0. `where` gives the content that set a field, which the
    /// warning names.
    void VerifyBaseStats(bool checkHP, bool checkCD, bool checkHit,
                         const std::function<Node(const char* field)>& where = nullptr);
    void VerifyRscList(float fillValue);
    void ResetAsBaseStat();
    /// Makes every value neutral: 1 as a multiplier, 0 as a modifier.
    void Reset(bool isMultiplier);
    Stats Clone() const;
};

/// Names one of the numbers, so that a family of queries can share a body.
using Stat = float Stats::*;
using RscStat = std::vector<float> Stats::*;

/// The numbers that effects change.
inline constexpr Stat effectStats[] = {&Stats::hp,
                                       &Stats::sh,
                                       &Stats::shRegen,
                                       &Stats::shStagger,
                                       &Stats::hpRate,
                                       &Stats::shRate,
                                       &Stats::speed,
                                       &Stats::damageMin,
                                       &Stats::damageMax,
                                       &Stats::attackRange,
                                       &Stats::aoeRange,
                                       &Stats::cooldown,
                                       &Stats::hit,
                                       &Stats::dodge,
                                       &Stats::critChance,
                                       &Stats::critMultiplier,
                                       &Stats::dmgReduc,
                                       &Stats::critReduc,
                                       &Stats::effectOnHitChance};

}  // namespace Garvek

/// A unit's levels are a list, or a map of levels of which each gives only what differs from the one before.
template <>
struct Engine::Codec<std::vector<Garvek::Stats>> : PlainCodec<std::vector<Garvek::Stats>> {
    static void Read(std::vector<Garvek::Stats>& levels, const Node& node, const ReadContext& context);
};
