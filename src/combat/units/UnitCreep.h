#pragma once

#include <optional>
#include <vector>

#include "combat/units/Unit.h"
#include "engine/audio/Sound.h"

namespace Garvek {

class Path;

/// The hostile unit: it comes from a pool, walks the path network, and dies or reaches the destination.
class UnitCreep : public Unit {
public:
    enum class _CreepType { Default, Turret, AOE, Support, Spawner };
    enum class _PathOffsetMode { None, Simple, AlignToPath };
    friend constexpr auto EnumNames(_CreepType) { return "Default Turret AOE Support Spawner"; }
    friend constexpr auto EnumNames(_PathOffsetMode) { return "None Simple AlignToPath"; }

    /// A sub-creep's values as shares of its parent's. A negative share keeps the sub-creep's own value, but gives it
    /// the parent's whole reward.
    struct SubUnitOverride {
        float mulHP = 0.5f, mulSH = 0.5f, mulSpd = 0.5f, mulExp = 0.5f, mulRsc = 0.5f;

        static void Describe(Fields<SubUnitOverride>& fields);

        float GetHP(const UnitCreep& parent) const { return Share(parent.GetFullHP(), mulHP); }
        float GetSH(const UnitCreep& parent) const { return Share(parent.GetFullSH(), mulSH); }
        float GetSpd(const UnitCreep& parent) const { return Share(parent.GetSpeed(), mulSpd); }
        std::vector<int> GetRsc(std::vector<int> list) const;

    private:
        static float Share(float value, float share) { return share < 0 ? -1 : value * share; }
    };

    _CreepType creepType = _CreepType::Default;
    int difficulty = 0;
    int waveIdx = 0;

    Ref<Path> path;             ///< null once it has left the level
    int wpIdx = 0;              ///< the section of `path`
    std::vector<Vec3> subPath;  ///< that section's points, in forward order also while it walks back
    int subWpIdx = 0;
    bool reverse = false;   ///< it walks back, because the way ahead is blocked
    Vec3 targetPos{0};      ///< the point it walks to, with its offset
    Vec3 lastTargetPos{0};  ///< the point it last reached, without
    float currentSpeed = 0, speedMultiplier = 1;
    Vec3 pathOffsetV{0}, lastPathOffsetV{0};
    float pathOffset = 0;  ///< to the left of the path
    _PathOffsetMode pathOffsetMode = _PathOffsetMode::AlignToPath;
    bool flying = false;
    bool faceTravelingDir = true, snapToDir = true;
    float rotateSpeed = 12;

    bool stopToAttack = false;
    int attackLimitPerStop = 3, attackLimitPerStopCounter = 0;
    float stopToAttackCooldown = 3, stopToAttackCD = 0;  ///< seconds in which it walks on after a stop
    float lastAttackTime = 0;

    std::vector<Ref<Path>> prevPathList;  ///< oldest first

    float xpMultiplier = 1;
    int expGainOnDestroyed = 0;
    float lifeGainedOnDestroyedChance = 0;
    int lifeGainedOnDestroyed = 0;
    std::vector<int> rscGainOnDestroyed;
    int lifeLostOnDestination = 1;

    VisualObject effectSpawn, effectDestroyed, effectDestination;
    Asset<Sound> soundSpawn, soundDestroyed, soundDestination;

    std::vector<Ref<UnitCreep>> supportTgtList;  ///< the creeps that this one buffs
    std::vector<Ref<UnitCreep>> supportSrcList;  ///< the creeps that buff this one

    Ref<UnitCreep> spawnerPrefab;  ///< what a spawner brings forth on every cooldown
    int spawnerCount = 1;
    SubUnitOverride spawnerOverride;
    Ref<UnitCreep> spawnOnDestroyed;
    int sodCount = 1;
    SubUnitOverride sodOverride;

    static void Describe(Fields<UnitCreep>& fields);
    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;

    _UnitType GetUnitType() const override { return _UnitType::Creep; }
    bool IsCreep() const override { return true; }
    UnitCreep* GetCreep() override { return this; }
    void CreepAttackCount() override;
    bool CreepIsOnAttackCD() const override { return stopToAttack && stopToAttackCD > 0; }
    float GetCreepSpeedMul() const override { return speedMultiplier; }
    void Destroyed(bool spawnEffDestroyed = true) override;
    bool IsTurret() const override { return creepType == _CreepType::Turret; }
    bool IsAOE() const override { return creepType == _CreepType::AOE; }
    bool IsSupport() const override { return creepType == _CreepType::Support; }
    bool IsSpawner() const override { return creepType == _CreepType::Spawner; }
    bool IsFlying() const override { return flying; }
    float GetPathDist() const override;
    int GetWPIdx() const override { return wpIdx; }
    int GetSubWPIdx() const override { return subWpIdx; }
    float GetDistToNextWP() const override { return GetDistToTargetPos(); }
    float GetDistToTargetPos() const override { return Distance(GetPos(), targetPos); }

    /// Starts a creep just taken from its pool. The defaults start it at the beginning of `p`.
    void Init(int waveIndex, Path* p, int wpIndex = -1, int subWpIndex = -1, bool resetPos = true, bool rr = false,
              std::vector<Ref<Path>> prevP = {}, std::optional<std::vector<Vec3>> sPath = {});

    // Values for this one use of a pooled creep. 0 or less, or no list, means the template's.
    void SetHP(float value) { Override(&Stats::hp, cachedHP, value); }
    void SetSH(float value) { Override(&Stats::sh, cachedSH, value); }
    void SetSpeed(float value) { Override(&Stats::speed, cachedSpd, value); }
    void SetRscGainOnDestroy(std::optional<std::vector<int>> list);
    void ResetHP() { SetHP(-1); }
    void ResetSH() { SetSH(-1); }
    void ResetSpeed() { SetSpeed(-1); }
    void ResetRscGainOnDestroy() { SetRscGainOnDestroy({}); }
    void SetWaveHP();

    /// How many times tougher than in the first wave creeps are by that one.
    static float WaveGrowth(int difficulty, int waveIndex);

    /// Takes the platform's new route from where it stands.
    void ForceAltPath();
    void Reverse();
    void ClearReverse();
    /// The yaw of the leg that it is walking.
    float GetMoveAngle() const;
    /// Across the corner ahead, so that the creep keeps its distance from the middle of the road.
    Vec3 GetPathOffset();
    void ResetPathOffset();

    void ClearBuffOnTarget(UnitCreep& target);
    void SupportClearAllTarget();

private:
    void Override(Stat stat, float& cached, float value);
    void ForgetLastUse();
    void ReachDestination();
    void Retire(bool reachDest);

    bool Bypasses() const;
    bool HasPoint(int index) const { return index >= 0 && index < static_cast<int>(subPath.size()); }
    Path* NextPath() const;
    void EnterPath(Path* next);
    void ChooseOffset();
    void PlaceAtStart();
    std::optional<Vec3> PointAhead() const;
    std::optional<Vec3> PointBehind() const;
    void Move();
    void ReachPoint();
    bool StepForward();
    bool StepBack();
    void EnterSectionFromBehind();
    void StartNextLap();
    bool EndsInsideMaze() const;
    /// Plans from where it stands to the exit, or to the entry when it walks back. False, and no change, with no route.
    bool FollowRouteOverPlatform();

    void StandToAttack();
    void Work();
    void Pulse();
    void Support();
    void SpawnSubCreeps(UnitCreep* prefab, int count, const SubUnitOverride& shares);
    void SpawnSubCreep(UnitCreep& prefab, const SubUnitOverride& shares);

    // The template's values while they are overridden; negative or empty until then.
    float cachedHP = -1, cachedSH = -1, cachedSpd = -1;
    std::vector<int> cachedRscOnDestroy;
};

}  // namespace Garvek
