/*
 * Runs a level's waves from call to clearance. CallWave moves the index on and starts SpawnWave,
 * which starts a SpawnGroup routine per group and waits until all have ended. Enlist puts a creep
 * on the live list and counts it for its wave, and CreepDestroyed undoes both. Whichever comes
 * last, the end of spawning or the last loss, finds CheckClear true and goes through Clear to
 * MoveOnFrom, which opens the next call, starts a countdown or ends the game. The static methods
 * work on `instance`, so it has to be set first.
 */
#include "level/waves/SpawnManager.h"

#include <fmt/format.h>

#include "combat/units/UnitCreep.h"
#include "engine/core/Random.h"
#include "engine/scene/Holdings.h"
#include "level/paths/Path.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

constexpr int wavesAhead = 2;  ///< in endless mode
constexpr float replayDelay = 5;

// Only `All` and `Air` are told apart by name; any other value takes the units that do not fly.
bool IsInGroup(const Unit& unit, _TargetGroup group) {
    return group == _TargetGroup::All || unit.IsFlying() == (group == _TargetGroup::Air);
}

bool IsPath(const Component& component) { return dynamic_cast<const Path*>(&component) != nullptr; }

// Endless mode needs a path in the scene even with an empty wave list, because its waves are
// generated later. A fixed list in which each group has a usable path of its own passes without
// one.
bool EveryGroupHasAPath(const SpawnManager& spawner) {
    const bool drawn = SceneHolds(&IsPath);
    for (const Wave& wave : spawner.waveList)
        for (const SubWave& group : wave.subWaveList)
            if (group.path ? group.path->withheld() : !drawn) return false;
    return drawn || !spawner.endlessMode;
}

}  // namespace

void SpawnManager::Describe(Fields<SpawnManager>& fields) {
    fields.Add("endlessMode", &SpawnManager::endlessMode)
        .Add("spawnCDType", &SpawnManager::spawnCDType)
        .Add("skippable", &SpawnManager::skippable)
        .Add("genWaveOnStart", &SpawnManager::genWaveOnStart)
        .Add("autoStart", &SpawnManager::autoStart)
        .Add("startTimer", &SpawnManager::startTimer)
        .Add("waveList", &SpawnManager::waveList)
        .Add("generator", &SpawnManager::generator)
        .Action("GenerateWave", &SpawnManager::GenerateWave)
        .Action("UpdateGeneratorUnitList", &SpawnManager::UpdateGeneratorUnitList)
        .NeedsThat("a Path for every group: its own, or one in the scene to draw", &EveryGroupHasAPath)
        .Vital();
}

void SpawnManager::OnCreate() {
    // The first spawner keeps the place. A later one stays idle, since OnStart returns early for
    // it.
    if (!instance) instance = this;
    Log::Info(instance == this ? "Awake SpawnManager"
                               : "Error, there are multiple instance of SpawnManager in the scene");
}

void SpawnManager::Init() {
    if (!instance) instance = Scene::FindComponent<SpawnManager>();
    if (!instance) return;
    instance->pathList = Path::GetAllStartingPath();
    // Creeps carry the index of their wave and FindWave uses it as a position, so the two have to
    // agree.
    for (int i = 0; i < GetTotalWaveCount(); ++i) instance->waveList[i].waveIdx = i;
}

void SpawnManager::OnStart() {
    if (instance != this) return;
    // Outside endless mode the listed waves are replaced by as many generated ones.
    if (endlessMode || genWaveOnStart) GenerateWaves(endlessMode ? wavesAhead : GetTotalWaveCount());
    if (autoStart)
        CallLater(startTimer, [] {
            // The player may have called the first wave before the timer ran out.
            if (!GameControl::HasGameStarted()) Spawn();
        });
}

void SpawnManager::GenerateWave() {
    Log::Info("GenerateWave_________________");
    // The count is taken before GenerateWaves empties the list, so the number of waves stays the
    // same.
    GenerateWaves(static_cast<int>(waveList.size()));
}

void SpawnManager::GenerateWaves(int count) {
    waveList.clear();
    for (int i = 0; i < count; ++i) waveList.push_back(generator.Generate(i));
}

void SpawnManager::OnFixedStep() {
    // The countdown of a play-on runs also in a level that has no other.
    const bool counts = spawnCDType != _SpawnCDType::None || replayPending_;
    // A time of 0 or less means that no countdown runs. With 0.01 left and a step of 0.02 the time
    // falls to -0.01 and CallWave runs once; the next step returns here.
    if (!counts || timeToNextWave <= 0 || GameControl::IsGameOver()) return;
    timeToNextWave -= Time::Delta();
    if (timeToNextWave <= 0) CallWave();
}

float SpawnManager::GetTimeToNextWaveRatio() {
    // Both times are 0 until the first countdown, hence the guard. After a call both are -1, which
    // gives 1.
    return instance->timeToNextWaveFull == 0 ? 0 : instance->timeToNextWave / instance->timeToNextWaveFull;
}

void SpawnManager::Spawn() {
    SpawnManager& self = *instance;
    if (GameControl::IsGameOver() || !self.readyToSpawn) return;
    // Without countdowns the field has to be empty. The call that starts the game skips this test.
    const bool allowed = self.spawnCDType == _SpawnCDType::None ? self.activeUnitList.empty() : self.skippable;
    if (allowed || !GameControl::HasGameStarted()) self.CallWave();
}

void SpawnManager::CallWave() {
    if (!GameControl::HasGameStarted()) GameControl::StartGame();
    // One wave spawns at a time, because `subSpawning` is shared by all of them.
    if (spawning || (!endlessMode && OnFinalWave())) return;

    timeToNextWaveFull = timeToNextWave = -1;
    readyToSpawn = replayPending_ = false;
    ++currentWaveIdx;
    lifeAtBeginningOfWave = GameControl::GetLife();
    // Calling wave 0 with two waves listed adds a third, so that waves 1 and 2 stand ready.
    while (endlessMode && GetTotalWaveCount() <= currentWaveIdx + wavesAhead)
        waveList.push_back(generator.Generate(GetTotalWaveCount()));

    StartRoutine(SpawnWave(currentWaveIdx));
    OnNewWave(currentWaveIdx + 1);
    AudioManager::OnNewWave();
}

void SpawnManager::ResetCurrentWave() {
    SpawnManager& self = *instance;
    Wave* wave = self.FindWave(self.currentWaveIdx);
    // Stepping the index back makes the next CallWave return to the same wave: 4 becomes 3, then 4
    // again. A second request before that call must not step back further, so it only restarts the
    // countdown.
    if (wave && !std::exchange(self.replayPending_, true)) {
        wave->clean = true;
        wave->cleared = false;
        --self.currentWaveIdx;
    }
    self.EnableSpawn();
    self.StartCountDown(replayDelay);
}

// The routines hold indices, because the list of waves may grow or be generated again while they wait.
Routine SpawnManager::SpawnWave(int waveIdx) {
    spawning = true;
    Log::Info(fmt::format("Spawning wave-{}", waveIdx));
    subSpawning = 0;
    for (int i = 0; i < std::ssize(waveList[waveIdx].subWaveList); ++i) {
        if (!waveList[waveIdx].subWaveList[i].prefab) {
            Log::Warning("Prefab for sub-wave is unassigned");
            continue;
        }
        // Counted only after the check for a prefab, since a skipped group has no routine to count
        // it down again.
        ++subSpawning;
        StartRoutine(SpawnGroup(waveIdx, i));
    }
    // Even a wave without creeps takes a frame, so that it is announced before it is over.
    do {
        co_await NextFrame();
    } while (subSpawning > 0);
    FinishSpawning(waveList[waveIdx]);
}

Routine SpawnManager::SpawnGroup(int waveIdx, int groupIdx) {
    // A copy, so that the group stays whole if the list changes during the waits.
    SubWave group = waveList[waveIdx].subWaveList[groupIdx];
    co_await WaitForSeconds(group.delay);
    if (!group.path && !pathList.empty()) {
        group.path = pathList[Random::Game().Range(0, static_cast<int>(pathList.size()))];
        if (auto& listed = waveList[waveIdx].subWaveList; groupIdx < std::ssize(listed))
            listed[groupIdx].path = group.path;
    }
    // Without a path nothing is spawned, yet the count below still drops, or SpawnWave would wait
    // forever.
    for (int i = 0; group.path && i < group.spawnCount; ++i) {
        // Three creeps with a spacing of 2 come 0, 2 and 4 seconds after the delay.
        if (i > 0) co_await WaitForSeconds(group.spacing);
        SpawnCreep(waveIdx, group);
    }
    --subSpawning;
}

void SpawnManager::SpawnCreep(int waveIdx, const SubWave& group) {
    SceneObject* object = ObjectPoolManager::Spawn(&group.prefab->object(), group.path->GetSpawnPoint());
    UnitCreep& creep = *object->GetComponent<UnitCreep>();
    // A pooled creep may have lived before, so the resets come ahead of the group's own values.
    creep.ResetHP();
    creep.ResetSH();
    creep.ResetSpeed();
    creep.ResetRscGainOnDestroy();
    creep.SetHP(group.HP);
    creep.SetSH(group.SH);
    creep.SetSpeed(group.speed);
    creep.SetRscGainOnDestroy(group.overrideRscGain ? std::optional(group.rscGain) : std::nullopt);
    creep.Init(waveIdx, group.path);
    // Comes after Init, which is given the wave index that Enlist reads from the creep.
    Enlist(creep);
}

// A creep that leaves others behind has to report them before its own loss, or the wave's count
// could reach 0 too early.
void SpawnManager::SubUnitSpawned(UnitCreep* creep) {
    instance->Enlist(*creep);
    const Wave* wave = instance->FindWave(creep->waveIdx);
    if (wave && wave->cleared) Log::Warning("Spawning subwave for cleared wave?");
}

void SpawnManager::Enlist(UnitCreep& creep) {
    AddActiveUnit(&creep);
    creep.instanceID = ++totalCreepCount;
    if (Wave* wave = FindWave(creep.waveIdx)) ++wave->activeUnitCount;
}

void SpawnManager::FinishSpawning(Wave& wave) {
    wave.spawned = true;
    if (spawnCDType == _SpawnCDType::Spawned && !OnFinalWave()) {
        StartCountDown(wave.timeToNextWave);
        if (skippable) EnableSpawn();
    }
    Log::Info(fmt::format("Done spawning wave-{}", wave.waveIdx));
    OnDownSpawningWave(wave);
    // Until here CallWave turns calls away, so a listener told above cannot make the list grow
    // while `wave` refers into it.
    spawning = false;
    // The creeps may all be gone by now, or there were none; then no later loss would clear the
    // wave.
    if (wave.CheckClear()) Clear(wave);
}

void SpawnManager::ClearCleanWaveFlag(int waveIdx) {
    if (Wave* wave = instance->FindWave(waveIdx)) wave->clean = false;
}

void SpawnManager::CreepDestroyed(UnitCreep* creep, bool reachDest) {
    // Leaves the list before Clear can open the next call, because without countdowns Spawn asks
    // for an empty list.
    RemoveActiveUnit(creep);
    Wave* wave = instance->FindWave(creep->waveIdx);
    if (!wave) return;
    if (reachDest) wave->clean = false;
    --wave->activeUnitCount;
    if (wave->CheckClear()) instance->Clear(*wave);
}

// A replayed wave can run empty more than once. It pays the first time, but the level must go on from the last.
void SpawnManager::Clear(Wave& wave) {
    if (wave.cleared) {
        Log::Warning("Error? Wave already cleared?");
    } else {
        AudioManager::OnWaveCleared();
        wave.Cleared();
        Log::Info(fmt::format("Wave-{} cleared", wave.waveIdx));
    }
    MoveOnFrom(wave);
}

void SpawnManager::MoveOnFrom(const Wave& wave) {
    const float pause = wave.timeToNextWave;
    if (!endlessMode && OnFinalWave()) {
        // Creeps of earlier waves may outlive the final one. The test is on the current index, not
        // on `wave`, so clearing such a straggler comes here too and can end the game.
        if (std::ranges::all_of(waveList, &Wave::cleared)) GameControl::EndGame();
    } else if (spawnCDType == _SpawnCDType::None) {
        EnableSpawn();
    } else if (spawnCDType == _SpawnCDType::Cleared) {
        if (skippable) EnableSpawn();
        StartCountDown(pause);
    }
}

void SpawnManager::EnableSpawn() {
    readyToSpawn = true;
    OnEnableSpawn();
}

void SpawnManager::StartCountDown(float seconds) {
    timeToNextWaveFull = timeToNextWave = seconds;
    OnSpawnCountDown();
}

// The pointer holds only until the list grows or is generated again. Index -1, before the first
// call, gives null.
Wave* SpawnManager::FindWave(int waveIdx) {
    return waveIdx >= 0 && waveIdx < std::ssize(waveList) ? &waveList[waveIdx] : nullptr;
}

void SpawnManager::AddActiveUnit(Unit* unit) { instance->activeUnitList.push_back(unit); }

void SpawnManager::RemoveActiveUnit(Unit* unit) { std::erase(instance->activeUnitList, unit); }

std::vector<Unit*> SpawnManager::GetUnitsWithinRange(Vec3 position, float range, _TargetGroup group) {
    std::vector<Unit*> found;
    // A unit counts by its edge: with a range of 5 and a radius of 0.5, its centre has to be
    // nearer than 5.5.
    for (Unit* unit : instance->activeUnitList)
        if (Distance(position, unit->GetPos()) < range + unit->unitRadius && IsInGroup(*unit, group))
            found.push_back(unit);
    return found;
}

std::vector<Unit*> SpawnManager::GetUnitsWithinRange(const Unit* src, float range, _TargetGroup group) {
    return GetUnitsWithinRange(src->GetPos(), range, group);
}

}  // namespace Garvek
