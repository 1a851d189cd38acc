#include "playtest/Weapon.h"

#include "combat/attacks/DamageTable.h"
#include "combat/databases/Effect_DB.h"
#include "combat/databases/Tower_DB.h"
#include "combat/units/UnitTower.h"

namespace Garvek {
namespace {

constexpr float creepRadius = 0.2f;
/// A second flame only renews a burn, and a burning creep often dies sooner than it would burn out.
constexpr float burnYield = 0.5f;
/// The share of a splash's width that a file of creeps fills on average.
constexpr float splashYield = 0.6f;
/// A slow does more than its number says: it lasts beyond the range, and bunches creeps up for splashes.
constexpr float slowYield = 1.4f;
/// A pulse spreads its damage, where a turret finishes off the creep that is furthest on.
constexpr float pulseYield = 0.7f;

Vec2 Heading(float degrees) { return {std::sin(degrees * radiansPerDegree), std::cos(degrees * radiansPerDegree)}; }

}  // namespace

Weapon::Weapon(const UnitTower& tower, int level, Vec3 position) : place(FromAbove(position)) {
    // The template shows what the perks do, free of passing effects.
    const UnitTower* listed = Tower_DB::GetPrefab(tower.prefabID);
    const UnitTower& perked = listed ? *listed : tower;
    const Stats& stats = StatsOf(tower, level);

    facing = Heading(tower.transform().eulerAngles().y + tower.targetingDir);
    if (tower.UseDirectionalTargeting()) coneCosine = std::cos(tower.targetingFov / 2 * radiansPerDegree);
    range = stats.attackRange * perked.GetMulAttackRange() + creepRadius;
    pulses = tower.IsAOE();
    hitsGround = (pulses || tower.IsTurret()) && tower.targetGroup != _TargetGroup::Air;
    hitsAir = (pulses || tower.IsTurret()) && tower.targetGroup != _TargetGroup::Ground;

    const float critical = 1 + stats.critChance * std::max(stats.critMultiplier - 1, 0.f);
    damage = (stats.damageMin + stats.damageMax) / 2 * critical * perked.GetMulDmgMin();
    cooldown = stats.cooldown * perked.GetMulCD();
    hit = stats.hit;
    splash = stats.aoeRange;
    damageType = stats.damageType;

    for (const int id : stats.effectOnHitIDList) {
        const Effect* found = Effect_DB::GetPrefab(id);
        if (!found) continue;  // an unknown id inflicts nothing in the game either
        const Effect& effect = *found;
        if (effect.stun) {
            stuns = true;
            pace *= std::max(1 - effect.duration / cooldown, 0.2f);
        } else if (effect.IsMultiplier()) {
            pace *= std::pow(effect.stats.speed, slowYield);
        } else {
            burnRate -= effect.stats.hpRate;
            burnSeconds = effect.duration;
        }
    }
}

void Weapon::FaceTheRoad(const Forecast& forecast) {
    if (coneCosine <= -1) return;
    std::pair<std::ptrdiff_t, Vec2> best{-1, facing};
    for (int degrees = 0; degrees < 360; degrees += 30) {
        facing = Heading(static_cast<float>(degrees));
        std::ptrdiff_t covered = 0;
        for (const Lane& lane : forecast.lanes)
            if (Reaches(lane)) covered += std::ranges::count_if(lane.points, [&](Vec2 point) { return Covers(point); });
        if (covered > best.first) best = {covered, facing};
    }
    facing = best.second;
}

float Weapon::yaw() const { return std::fmod(std::atan2(facing.x, facing.y) * degreesPerRadian + 360, 360.f); }

float Weapon::DamageTo(const Forecast::Threat& threat, float exposure) const {
    const float seconds = exposure / threat.speed;
    const float inRange = threat.crowd * seconds / (threat.seconds + seconds);
    const float perCell = (threat.crowd - 1) / (threat.seconds * threat.speed + 1);
    const float struck = 1 + std::min(2 * splash * splashYield * perCell, inRange);
    const float attention = pulses ? pulseYield : struck / std::sqrt(1 + inRange * inRange);

    const float blow = damage * DamageTable::GetModifier(threat.armour, damageType);
    const float withoutOverkill = blow * threat.health / (threat.health + blow / 2);
    const float shots = seconds / cooldown * attention * Clamp01(hit - threat.dodge);
    return shots * withoutOverkill + burnYield * burnRate * std::min(shots * burnSeconds, seconds + burnSeconds);
}

}  // namespace Garvek
