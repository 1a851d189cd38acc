/*
 * Handles what a creep does besides walking: standing still to shoot, pulsing at towers in range,
 * buffing other creeps and spawning sub-creeps. Work picks the action once the cooldown has run
 * out, and the action sets the next cooldown. A buff link is held on both sides, in the
 * supporter's supportTgtList and the target's supportSrcList, and the two must change together.
 */
#include "combat/units/UnitCreep.h"

#include "engine/core/Random.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

/// How long a creep that stops to attack stays put after a shot, in seconds.
constexpr float followThrough = 0.5f;
/// How far ahead of its parent, or behind it, a sub-creep may appear.
constexpr float subCreepSpread = 0.5f;

}  // namespace

void UnitCreep::CreepAttackCount() {
    lastAttackTime = Time::Now();
    // A limit below 1 means no limit. With a limit of 3, the first two shots return here, and the
    // third drops the target, restarts the count and starts the stop cooldown.
    if (++attackLimitPerStopCounter < attackLimitPerStop || attackLimitPerStop < 1) return;
    attackTarget = nullptr;
    attackLimitPerStopCounter = 0;
    stopToAttackCD = stopToAttackCooldown;
}

void UnitCreep::StandToAttack() {
    if (stopToAttack) {
        // The creep stands while it has a target and may fire, and for half a second after a shot
        // even if that shot ended the stop.
        const bool stands = (attackTarget && !CreepIsOnAttackCD()) || Time::Now() - lastAttackTime < followThrough;
        speedMultiplier = stands ? 0 : 1;
        if (stands) return;
    }
    // The resetingAim test keeps a second routine from starting while one is still turning the
    // turret back.
    if (!attackTarget && turretShifted && !resetingAim) StartRoutine(ResetAim());
}

void UnitCreep::Work() {
    if (cooldown > 0 || IsStunned() || !GameControl::HasGameStarted()) return;
    if (IsAOE()) Pulse();
    if (IsSupport()) Support();
    if (IsSpawner()) {
        SpawnSubCreeps(spawnerPrefab, spawnerCount, spawnerOverride);
        cooldown = GetCooldown();
    }
}

void UnitCreep::Pulse() {
    const std::vector<Unit*> towers = OpponentsWithin(GetAttackRange());
    // With no tower in range the full cooldown is not spent; the creep looks again after
    // retryDelay.
    cooldown = towers.empty() ? retryDelay : GetCooldown();
    AttackAll(towers);
}

// Targets that walked out of range are released before new ones are taken. The range is checked
// again every retryDelay, so a buff can outlast leaving the range by about that long.
void UnitCreep::Support() {
    const float range = GetAttackRange();
    std::erase_if(supportTgtList, [&](UnitCreep* target) {
        const bool outOfRange = Distance(GetPos(), target->GetPos()) > range;
        if (outOfRange) ClearBuffOnTarget(*target);
        return outOfRange;
    });
    for (Unit* unit : SpawnManager::GetUnitsWithinRange(this, range)) {
        UnitCreep* target = unit->GetCreep();
        // Supporters do not buff one another, and a target already linked to this creep is not
        // buffed again.
        if (target->IsSupport() || std::ranges::count(target->supportSrcList, this, &Ref<UnitCreep>::get)) continue;
        BuffForGood(*target);
        target->supportSrcList.emplace_back(this);
        supportTgtList.emplace_back(target);
    }
    cooldown = retryDelay;
}

void UnitCreep::ClearBuffOnTarget(UnitCreep& target) {
    // Unlinked first, or this creep would find itself in the twin check below and the buff would
    // never end.
    std::erase(target.supportSrcList, this);
    const auto isTwin = [this](const UnitCreep* other) { return other->prefabID == prefabID; };
    // Another supporter of the same prefab still covers the target, so the buff stays until the
    // last of them lets go.
    if (std::ranges::any_of(target.supportSrcList, isTwin)) return;

    const auto isBuff = [this](const Effect& effect) { return effect.FromCreep() && effect.srcPrefabID == prefabID; };
    // The time is run out instead of erasing the entry here, so that IterateEffect also takes off
    // the visual and rebuilds the totals.
    if (const auto buff = std::ranges::find_if(target.allEffectList, isBuff); buff != target.allEffectList.end())
        buff->durationRemain = 0;
}

void UnitCreep::SupportClearAllTarget() {
    // The list is emptied before the loop, so no link to a released target remains on this side.
    for (UnitCreep* target : std::exchange(supportTgtList, {})) ClearBuffOnTarget(*target);
}

void UnitCreep::SpawnSubCreeps(UnitCreep* prefab, int count, const SubUnitOverride& shares) {
    for (int i = 0; prefab && i < count; ++i) SpawnSubCreep(*prefab, shares);
}

void UnitCreep::SpawnSubCreep(UnitCreep& prefab, const SubUnitOverride& shares) {
    const Vec3 heading = HasPoint(subWpIdx) ? Normalized(subPath[subWpIdx] - GetPos()) : origin;
    // The spread runs along the walking direction, which keeps sub-creeps on the road: a draw of
    // -0.3 puts one 0.3 behind the parent.
    const Vec3 position = GetPos() + heading * Random::Game().Range(-subCreepSpread, subCreepSpread);
    SceneObject* spawned = ObjectPoolManager::Spawn(&prefab.object(), position, transform().rotation());

    UnitCreep& creep = *spawned->GetComponent<UnitCreep>();
    creep.SetHP(shares.GetHP(*this));
    creep.SetSH(shares.GetSH(*this));
    creep.SetSpeed(shares.GetSpd(*this));
    creep.SetRscGainOnDestroy(shares.GetRsc(rscGainOnDestroyed));
    // Takes over the parent's wave, place on the route, direction and path history, so the
    // sub-creep carries on from here and can also retrace the way back.
    creep.Init(waveIdx, path, wpIdx, subWpIdx, false, reverse, prevPathList, subPath);
    SpawnManager::SubUnitSpawned(&creep);
}

}  // namespace Garvek
