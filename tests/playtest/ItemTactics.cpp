#include "playtest/ItemTactics.h"

#include "combat/abilities/AbilityManager.h"
#include "combat/units/UnitCreep.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

constexpr float aimingSeconds = 0.5f;
/// An item is kept until it would do this much, in lives' worth of creeps.
constexpr float leastWorth = 1.5f, leastWorthInLastWave = 0.3f;

/// A creep that has more health left than the towers have fire left for it.
struct Breaker {
    const UnitCreep* creep;
    Lane ahead;

    Vec2 PlaceIn(float seconds) const { return ahead.PointAt(creep->IsStunned() ? 0 : creep->GetSpeed() * seconds); }
};

Forecast::Threat AsThreat(const UnitCreep& creep) {
    constexpr float neighbourhood = 3;
    const float speed = StatsOf(creep).speed;
    const auto crowd = SpawnManager::GetUnitsWithinRange(&creep, neighbourhood).size();
    return {.health = creep.GetFullHP(),
            .speed = speed,
            .dodge = creep.GetDodge(),
            .armour = creep.GetArmorType(),
            .crowd = static_cast<float>(std::max<std::size_t>(crowd, 1)),
            .seconds = 2 * neighbourhood / speed};
}

// The estimate is rough, so a creep that the towers have yet to meet is given the benefit of the doubt.
std::vector<Breaker> FindBreakers(const Defence& defence) {
    std::vector<Breaker> breakers;
    for (Unit* unit : SpawnManager::GetActiveUnitList()) {
        const UnitCreep& creep = *unit->GetCreep();
        Lane ahead = Lane::AheadOf(creep);
        const bool met = creep.GetHPRatio() < 0.9f || ahead.length() < 8;
        if (met && (ahead.length() < 3 || defence.DamageOn(ahead, AsThreat(creep)) < 0.8f * (creep.hp + creep.sh)))
            breakers.push_back({&creep, std::move(ahead)});
    }
    return breakers;
}

/// Items that hinder creeps or help towers count as taking half a creep's health.
float WorthAgainst(const Ability& item, const UnitCreep& creep) {
    const float blow = std::max(item.GetDamageMin(), 0.f) / (creep.hp + creep.sh);
    const float sideEffects = item.stats.effectOnHitIDList.empty() ? 0 : 0.5f;
    return std::min(blow + sideEffects, 1.f) * static_cast<float>(creep.lifeLostOnDestination);
}

}  // namespace

std::optional<ItemUse> ChooseItem(const Defence& defence) {
    if (!AbilityManager::IsEnabled()) return {};
    const auto& items = AbilityManager::GetAbilityList();
    const auto isReady = [](const auto& item) { return item->IsReady() == Ability::_Status::Ready; };
    if (std::ranges::none_of(items, isReady)) return {};

    const std::vector<Breaker> breakers = FindBreakers(defence);
    std::optional<ItemUse> best;
    float bestWorth = SpawnManager::OnFinalWave() ? leastWorthInLastWave : leastWorth;
    for (int idx = 0; idx < std::ssize(items); ++idx) {
        const Ability& item = *items[idx];
        if (!isReady(&item)) continue;
        const float delay = aimingSeconds + item.effectDelay;
        const float reach = item.requireTargetSelection ? item.stats.aoeRange : infinity;
        for (const Breaker& centre : breakers) {
            const Vec2 target = centre.PlaceIn(delay);
            float worth = 0;
            for (const Breaker& breaker : breakers)
                if (glm::distance(breaker.PlaceIn(delay), target) < reach) worth += WorthAgainst(item, *breaker.creep);
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {idx, {target.x, 0, target.y}};
        }
    }
    return best;
}

}  // namespace Garvek
