#pragma once

#include <optional>
#include <vector>

#include "combat/effects/Effect.h"

namespace Garvek {

/// One attack on one target. Its dice are rolled when it is made: effects, critical hit, damage, hit.
class AttackInfo {
public:
    AttackInfo(Unit& sUnit, Unit& tUnit, bool useAOE);
    AttackInfo(const Ability& ability, Unit& tUnit, bool useAOE);

    Ref<Unit> srcUnit;  ///< null for an ability
    Ref<Unit> tgtUnit;
    float damageMin = 0, damageMax = 0;
    float aoeRange = 0;
    float critChance = 0, critMultiplier = 0;
    std::vector<Effect> effectList;  ///< empty when the effect roll failed
    float damage = 0;                ///< negative heals
    bool hit = false, critical = false;

    bool UseEffect() const { return !effectList.empty(); }

    /// Only a tower's attack splashes.
    bool Splashes() const { return splashSource_.has_value(); }
    /// The fresh attack that the splash makes on a neighbour of the target.
    AttackInfo SplashOn(Unit& neighbour) const;

private:
    /// What the dice need to know of an attacker.
    struct Source {
        explicit Source(Unit& unit);
        explicit Source(const Ability& ability);

        float damageMin, damageMax, critChance, critMultiplier, effectChance, hitChance;
        int damageType;
        bool armorWeighsHealing;
        std::vector<Effect> effects;
    };

    AttackInfo(Source source, Unit& target);

    std::optional<Source> splashSource_;  ///< stands in for a tower that is gone by the time its shot lands
};

}  // namespace Garvek
