/*
 * Carries an attack from the choice of a target to the damage it does. ScanForTarget keeps or
 * picks attackTarget, Attack checks cooldown and aim and then starts Shoot, which sends one shot
 * from each shoot point. ApplyAttack is the receiving end, called on the unit that is hit, and
 * AttackAll goes there directly without a shot.
 */
#include "combat/units/Unit.h"

#include <tuple>

#include <fmt/format.h>

#include "combat/shots/ShootObject.h"
#include "engine/core/Random.h"
#include "level/building/TowerManager.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/state/Garvek.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

// Up to seven significant digits and no trailing zeros: 12.5 stays "12.5" and 3 is "3".
std::string AmountText(float amount) { return fmt::format("{:.7g}", amount); }

/// The first candidate with the smallest key.
template <class Key>
Unit* Least(const std::vector<Unit*>& candidates, Key key) {
    // The list must not be empty, as the result of the search is dereferenced unchecked.
    return *std::ranges::min_element(candidates, {}, [&](const Unit* unit) { return key(*unit); });
}

float Health(const Unit& unit) { return unit.hp + unit.sh; }

// Compared from left to right, with the indices negated so that the unit further along is the
// smaller. At equal path distance, section 3 gives -3 and beats section 2 with -2; the distance to
// the next point only breaks the last tie.
auto WayLeft(const Unit& unit) {
    return std::tuple(unit.GetPathDist(), -unit.GetWPIdx(), -unit.GetSubWPIdx(), unit.GetDistToTargetPos());
}

}  // namespace

void Unit::ScanForTarget() {
    if (KeepsTarget()) return;
    // Cleared before the cooldown check, so that a creep walking on after a stop holds no target.
    attackTarget = nullptr;
    if (CreepIsOnAttackCD()) return;

    std::vector<Unit*> candidates = OpponentsWithin(GetAttackRange());
    if (UseDirectionalTargeting()) {
        const Quat axis = transform().rotation() * Euler(0, targetingDir, 0);
        std::erase_if(candidates, [&](const Unit* unit) {
            // The cone is split evenly about its axis: 90 degrees allow 45 to either side. A
            // difference in height adds to the angle too.
            return Angle(axis, LookRotation(unit->GetPos() - GetPos())) > targetingFov / 2;
        });
    }
    if (candidates.empty()) return;

    // The change is written back to targetMode, so it lasts beyond this scan.
    if (IsCreep() && targetMode == _TargetMode::NearestToDestination) targetMode = _TargetMode::Random;
    attackTarget = candidates.size() == 1 ? candidates.front() : ChooseTarget(candidates);
    if (snapAiming) Aim();
}

// Neither the cone nor the target mode is looked at again, so a target is held until it leaves the
// range or stops being targetable. With range 3 and a target radius of 0.25, that is beyond 3.25.
bool Unit::KeepsTarget() const {
    const Unit* target = attackTarget;
    return target && target->IsTargetable() &&
           Distance(GetPos(), target->GetPos()) <= GetAttackRange() + target->unitRadius;
}

std::vector<Unit*> Unit::OpponentsWithin(float range) {
    if (IsTower()) return SpawnManager::GetUnitsWithinRange(this, range, GetTargetGroup());
    std::vector<Unit*> towers = TowerManager::GetUnitsWithinRange(this, range);
    // Drops towers whose sale has begun, among others.
    std::erase_if(towers, [](const Unit* tower) { return !tower->IsTargetable(); });
    return towers;
}

Unit* Unit::ChooseTarget(const std::vector<Unit*>& candidates) const {
    switch (targetMode) {
        case _TargetMode::NearestToDestination: return Least(candidates, WayLeft);
        case _TargetMode::NearestToSelf:
            return Least(candidates, [this](const Unit& unit) { return Distance(GetPos(), unit.GetPos()); });
        case _TargetMode::MostHP: {
            Unit* healthiest = Least(candidates, [](const Unit& unit) { return -Health(unit); });
            return Health(*healthiest) > 0 ? healthiest : nullptr;
        }
        case _TargetMode::LeastHP: return Least(candidates, Health);
        case _TargetMode::Random: break;
    }
    return candidates[Random::Game().Range(0, static_cast<int>(candidates.size()))];
}

// Counts on Random being the last enumerator, after which it wraps to 0.
void Unit::CycleTargetMode() {
    const bool last = targetMode == _TargetMode::Random;
    targetMode = static_cast<_TargetMode>(last ? 0 : static_cast<int>(targetMode) + 1);
}

void Unit::Attack() {
    if (cooldown > 0) return;
    // targetReset limits this to one new choice per attack. Without it, a turret still turning
    // would choose again on every call and might never settle on a target.
    if (resetTargetOnAttack && !targetReset) {
        targetReset = true;
        attackTarget = nullptr;
        ScanForTarget();
    }
    if (!aimed || !attackTarget) return;

    targetReset = false;
    cooldown = GetCooldown();
    StartRoutine(Shoot(AttackInfo(*this, *attackTarget, true)));
    CreepAttackCount();
}

// The attack is taken by value because the routine outlives the call that started it, and a
// reference would dangle after the first wait.
Routine Unit::Shoot(AttackInfo aInfo) {
    if (const float delay = AnimPlayAttack(); delay > 0) co_await WaitForSeconds(delay);
    for (std::size_t i = 0; i < shootPoint.size(); ++i) {
        if (i > 0) co_await WaitForSeconds(shootPointSpacing);
        // The unit may have been sold or destroyed during the wait. Stopping here also means the
        // last shot never leaves, and with it the attack.
        if (presence_ != Presence::InPlay) break;
        SceneObject* point = shootPoint[i];
        SceneObject* spawned =
            ObjectPoolManager::Spawn(shootObject ? &shootObject->object() : nullptr, point->transform().position());
        if (!spawned) break;

        ShootObject& shot = *spawned->GetComponent<ShootObject>();
        aimCD = shot.aimCooldown;
        // Only the last shot carries the attack; the earlier ones just get the target. With three
        // points and a spacing of 0.2 s, it leaves 0.4 s after the first.
        if (i + 1 == shootPoint.size()) {
            shot.InitShoot(std::move(aInfo), point);
            break;
        }
        shot.InitShoot(aInfo.tgtUnit.get(), point);
    }
}

void Unit::AttackAll(const std::vector<Unit*>& targets) {
    for (Unit* target : targets) target->ApplyAttack(AttackInfo(*this, *target, true));
}

void Unit::ApplyAttack(AttackInfo aInfo) {
    // Splash comes before the check below, so neighbours are hit even if this unit can no longer
    // be.
    if (aInfo.Splashes())
        for (Unit* neighbour : SpawnManager::GetUnitsWithinRange(this, aInfo.aoeRange))
            if (neighbour != this) neighbour->ApplyAttack(aInfo.SplashOn(*neighbour));
    if (!IsTargetable()) return;

    // Negative damage heals, up to full health: -3 on 8 of 10 gives 10.
    if (aInfo.damage < 0) {
        TextOverlay("+" + AmountText(-aInfo.damage), GetTargetPoint());
        hp = std::min(hp - aInfo.damage, GetFullHP());
    } else if (aInfo.damage > 0 && !aInfo.hit) {
        TextOverlay("missed", GetTargetPoint());
    } else if (aInfo.damage > 0) {
        TextOverlay(AmountText(aInfo.damage), GetTargetPoint());
        AnimPlayHit();
        TakeDamage(aInfo.damage);
        // Each damaging hit starts the shield's waiting time afresh.
        shStagger = GetSHStagger();
        // Returns before the effects, which would otherwise land on a unit that has just been
        // cleared and retired.
        if (hp <= 0) return Destroyed(true);
    }
    for (Effect& effect : aInfo.effectList) ApplyEffect(std::move(effect));
}

}  // namespace Garvek
