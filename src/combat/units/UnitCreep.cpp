/*
 * Runs the life of a pooled creep, from Init to its death or its arrival at the destination. Init
 * wipes what the last use left, sets path, health and shield, and announces the creep. OnFixedStep
 * then moves it and lets it work, and both endings meet in Retire, which returns it to the pool.
 * Values set for one use sit in statsList, with the template's kept in the cached fields.
 */
#include "combat/units/UnitCreep.h"

#include "engine/core/Random.h"
#include "level/paths/Path.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/resources/RscManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {

void UnitCreep::SubUnitOverride::Describe(Fields<SubUnitOverride>& fields) {
    fields.Add("mulHP", &SubUnitOverride::mulHP)
        .Add("mulSH", &SubUnitOverride::mulSH)
        .Add("mulSpd", &SubUnitOverride::mulSpd)
        .Add("mulExp", &SubUnitOverride::mulExp)
        .Add("mulRsc", &SubUnitOverride::mulRsc);
}

// A negative share returns the list unchanged, which is the parent's whole reward.
std::vector<int> UnitCreep::SubUnitOverride::GetRsc(std::vector<int> list) const {
    if (mulRsc >= 0) RscManager::ApplyMultiplier(list, mulRsc);
    return list;
}

void UnitCreep::Describe(Fields<UnitCreep>& fields) {
    fields.Inherit<Unit>()
        .Add("creepType", &UnitCreep::creepType)
        .Add("xpMultiplier", &UnitCreep::xpMultiplier)
        .Add("flying", &UnitCreep::flying)
        .Add("faceTravelingDir", &UnitCreep::faceTravelingDir)
        .Add("snapToDir", &UnitCreep::snapToDir)
        .Add("rotateSpeed", &UnitCreep::rotateSpeed)
        .Add("pathOffsetMode", &UnitCreep::pathOffsetMode)
        .Add("stopToAttack", &UnitCreep::stopToAttack)
        .Add("attackLimitPerStop", &UnitCreep::attackLimitPerStop)
        .Add("stopToAttackCooldown", &UnitCreep::stopToAttackCooldown)
        .Add("lifeGainedOnDestroyedChance", &UnitCreep::lifeGainedOnDestroyedChance)
        .Add("lifeGainedOnDestroyed", &UnitCreep::lifeGainedOnDestroyed)
        .Add("expGainOnDestroyed", &UnitCreep::expGainOnDestroyed)
        .Add("rscGainOnDestroyed", &UnitCreep::rscGainOnDestroyed)
        .Add("lifeLostOnDestination", &UnitCreep::lifeLostOnDestination)
        .Add("effectSpawn", &UnitCreep::effectSpawn)
        .Add("effectDestroyed", &UnitCreep::effectDestroyed)
        .Add("effectDestination", &UnitCreep::effectDestination)
        .Add("soundSpawn", &UnitCreep::soundSpawn)
        .Add("soundDestroyed", &UnitCreep::soundDestroyed)
        .Add("soundDestination", &UnitCreep::soundDestination)
        .Add("spawnerPrefab", &UnitCreep::spawnerPrefab)
        .Add("spawnerCount", &UnitCreep::spawnerCount)
        .Add("spawnerOverride", &UnitCreep::spawnerOverride)
        .Add("spawnOnDestroyed", &UnitCreep::spawnOnDestroyed)
        .Add("sodCount", &UnitCreep::sodCount)
        .Add("sodOverride", &UnitCreep::sodOverride);
}

void UnitCreep::OnCreate() {
    Unit::OnCreate();
    RscManager::MatchRscList(rscGainOnDestroyed, 0);
    // Init does not read the setting again, so SetWaveHP works with the value found here.
    difficulty = Saved().GetInt(SavedKey::difficulty);
}

void UnitCreep::OnFrame() {
    Unit::OnFrame();
    // Standing on its target point, the creep has no direction to look in.
    if (!faceTravelingDir || !path || Coincide(targetPos, GetPos())) return;
    const Quat wanted = LookRotation(targetPos - GetPos());
    transform().SetRotation(snapToDir ? wanted : Slerp(transform().rotation(), wanted, rotateSpeed * Time::Delta()));
}

void UnitCreep::OnFixedStep() {
    Unit::OnFixedStep();
    if (IsDestroyed()) return;
    if (IsStunned())
        AnimPlayMove(0);
    else if (path)
        Move();
    // Runs down during a stun as well.
    stopToAttackCD -= Time::Delta();
    // Checked again because Move may have just taken the creep out of the level.
    if (creepType == _CreepType::Default || IsDestroyed()) return;
    if (IsTurret()) StandToAttack();
    Work();
}

// A negative cache means that nothing has been saved yet, so the first call stores the template's
// value. With a template hp of 10, SetHP(4) saves 10 and sets 4, and ResetHP brings 10 back.
void UnitCreep::Override(Stat stat, float& cached, float value) {
    float& current = statsList[level].*stat;
    if (cached < 0) cached = current;
    current = value > 0 ? value : cached;
}

void UnitCreep::SetRscGainOnDestroy(std::optional<std::vector<int>> list) {
    if (cachedRscOnDestroy.empty()) cachedRscOnDestroy = rscGainOnDestroyed;
    // Copies the cached list instead of moving it, so that it can be restored again later.
    rscGainOnDestroyed = std::move(list).value_or(cachedRscOnDestroy);
}

// Compound growth with the wave index counted from 0, where the factor is 1. On difficulty 2,
// index 10 gives 1.08 to the 10th, about 2.16, so 10 hp become 21.6.
float UnitCreep::WaveGrowth(int difficulty, int waveIndex) {
    const float perWave = difficulty == 1 ? 1.055f : difficulty == 2 ? 1.08f : difficulty == 3 ? 1.12f : 1.03f;
    return std::pow(perWave, static_cast<float>(waveIndex));
}

// Multiplies the level's value in place. A reused creep therefore needs SetHP or ResetHP before
// each Init, or the growth of its earlier waves piles up.
void UnitCreep::SetWaveHP() { statsList[level].hp *= WaveGrowth(difficulty, waveIdx); }

// A negative index counts as 0. Without sPath, the points come from the path's section wpIdx.
void UnitCreep::Init(int waveIndex, Path* p, int wpIndex, int subWpIndex, bool resetPos, bool rr,
                     std::vector<Ref<Path>> prevP, std::optional<std::vector<Vec3>> sPath) {
    ForgetLastUse();
    waveIdx = waveIndex;
    wpIdx = std::max(wpIndex, 0);
    subWpIdx = std::max(subWpIndex, 0);
    reverse = rr;
    prevPathList = std::move(prevP);
    EnterPath(p);
    if (sPath)
        subPath = std::move(*sPath);
    else
        subPath = path->GetWP(wpIdx, Bypasses());
    ChooseOffset();
    if (resetPos) PlaceAtStart();
    // Starts with no distance left to walk, so OnFrame does not turn the creep until it has a
    // further point.
    targetPos = lastTargetPos = GetPos();

    // Must precede GetFullHP, so that the creep starts with the grown health. It also waits a
    // whole cooldown before its first attack.
    SetWaveHP();
    hp = GetFullHP();
    sh = GetFullSH();
    cooldown = GetCooldown();

    effectSpawn.Spawn(GetPos());
    AudioManager::PlaySound(soundSpawn, GetPos());
    AnimReset();
    AnimPlaySpawn();
    OnNewUnit(this);
}

void UnitCreep::ForgetLastUse() {
    presence_ = Presence::InPlay;
    speedMultiplier = 1;
    currentSpeed = shStagger = stopToAttackCD = 0;
    attackLimitPerStopCounter = 0;
}

void UnitCreep::ReachDestination() {
    effectDestination.Spawn(GetPos());
    AudioManager::PlaySound(soundDestination, GetPos());
    GameControl::LostLife(lifeLostOnDestination);
    // The lives are already lost by now, so a creep on a looping path costs them on every lap.
    if (path->loop) return StartNextLap();

    Leave();
    path->OnCreepExit(this);
    SupportClearAllTarget();
    ClearAllEffect();
    AnimPlayMove(0);
    Retire(true);
}

void UnitCreep::Destroyed(bool spawnEffDestroyed) {
    // Rewards, sub-creeps and the return to the pool happen once, even if several hits kill it in
    // the same step.
    if (!Leave()) return;
    // Has to come before Retire, which sets path to null.
    path->OnCreepExit(this);
    if (spawnEffDestroyed) {
        effectDestroyed.Spawn(GetPos());
        AudioManager::PlaySound(soundDestroyed, GetPos());
    }
    SupportClearAllTarget();
    // The sub-creeps come while this creep still has its path and effects, since their shares are
    // taken from its current values.
    SpawnSubCreeps(spawnOnDestroyed, sodCount, sodOverride);
    ClearAllEffect();
    if (Random::Game().Value() < lifeGainedOnDestroyedChance) GameControl::GainLife(lifeGainedOnDestroyed);
    RscManager::GainRsc(rscGainOnDestroyed, RscManager::_GainType::CreepKilled);
    Retire(false);
}

void UnitCreep::Retire(bool reachDest) {
    // Removes this creep from the target lists of those that buff it, so that none keeps a pooled
    // object as its target. The list is emptied in the same step, ready for the next use.
    for (UnitCreep* support : std::exchange(supportSrcList, {})) std::erase(support->supportTgtList, this);
    path = nullptr;
    // Starts the ending's animation and keeps its length, so that the object returns to the pool
    // only after that delay.
    const float delay = reachDest ? AnimPlayDestination() : AnimPlayDestroyed();
    SpawnManager::CreepDestroyed(this, reachDest);
    ObjectPoolManager::Unspawn(&object(), delay);
}

}  // namespace Garvek
