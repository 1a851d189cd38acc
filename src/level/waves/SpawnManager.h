#pragma once

#include <vector>

#include "level/Prelude.h"
#include "level/waves/SpawnGenerator.h"
#include "level/waves/Wave.h"

namespace Garvek {

class Unit;
enum class _TargetGroup;

/// Calls the level's waves, spawns and counts their creeps, and ends the level when every wave is cleared.
class SpawnManager : public Component {
public:
    /// When the countdown to the next wave starts.
    enum class _SpawnCDType { Spawned, Cleared, None };
    friend constexpr auto EnumNames(_SpawnCDType) { return "Spawned Cleared None"; }

    static inline Ref<SpawnManager> instance;

    bool endlessMode = false;
    _SpawnCDType spawnCDType = _SpawnCDType::Spawned;
    bool skippable = true;
    bool genWaveOnStart = false;
    bool autoStart = false;
    float startTimer = 5;
    std::vector<Wave> waveList;  ///< a wave's position is its index
    SpawnGenerator generator;

    std::vector<Ref<Path>> pathList;
    int currentWaveIdx = -1;
    float timeToNextWaveFull = 0, timeToNextWave = 0;
    std::vector<Ref<Unit>> activeUnitList;  ///< the creeps alive, in spawn order
    int totalCreepCount = 0;
    int lifeAtBeginningOfWave = 0;
    bool readyToSpawn = true;
    bool spawning = false;
    int subSpawning = 0;

    static void Describe(Fields<SpawnManager>& fields);
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    void GenerateWave();
    void UpdateGeneratorUnitList() { generator.UpdateUnitList(); }

    static void Init();

    static bool IsEndlessMode() { return instance->endlessMode; }
    static int GetTotalWaveCount() { return static_cast<int>(instance->waveList.size()); }
    static int GetCurrentWaveIndex() { return instance ? instance->currentWaveIdx : 0; }
    static float GetTimeToNextWave() { return instance->timeToNextWave; }
    static float GetTimeToNextWaveRatio();
    static int GetLifeAtBeginningOfWave() { return instance->lifeAtBeginningOfWave; }
    static bool OnFinalWave() { return instance->currentWaveIdx >= GetTotalWaveCount() - 1; }

    /// The player's call of the next wave; nothing happens when it may not be called yet.
    static void Spawn();
    /// Has the current wave called again after a countdown, for a player who plays on.
    static void ResetCurrentWave();

    /// The live list: copy it before doing anything that may kill a creep.
    static const std::vector<Ref<Unit>>& GetActiveUnitList() { return instance->activeUnitList; }
    static void AddActiveUnit(Unit* unit);
    static void RemoveActiveUnit(Unit* unit);
    /// In spawn order. The default group is `All`.
    static std::vector<Unit*> GetUnitsWithinRange(Vec3 position, float range, _TargetGroup group = {});
    static std::vector<Unit*> GetUnitsWithinRange(const Unit* src, float range, _TargetGroup group = {});

    static void SubUnitSpawned(UnitCreep* creep);
    static void ClearCleanWaveFlag(int waveIdx);
    static void CreepDestroyed(UnitCreep* creep, bool reachDest = false);

private:
    void GenerateWaves(int count);
    void CallWave();
    Routine SpawnWave(int waveIdx);
    Routine SpawnGroup(int waveIdx, int groupIdx);
    void SpawnCreep(int waveIdx, const SubWave& group);
    void Enlist(UnitCreep& creep);
    void FinishSpawning(Wave& wave);
    void Clear(Wave& wave);
    void MoveOnFrom(const Wave& wave);
    void EnableSpawn();
    void StartCountDown(float seconds);
    Wave* FindWave(int waveIdx);

    bool replayPending_ = false;
};

}  // namespace Garvek
