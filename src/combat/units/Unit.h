#pragma once

#include <string>
#include <vector>

#include "combat/attacks/AttackInfo.h"
#include "combat/units/TargetGroup.h"
#include "combat/units/UnitAnimation.h"
#include "combat/units/UnitStats.h"
#include "engine/render/Sprite.h"

namespace Garvek {

class ShootObject;
class UnitCreep;
class UnitTower;

/// What towers and creeps share: health, effects, and the cycle of scanning, aiming and shooting.
class Unit : public Component, public UnitStats, public UnitAnimation {
public:
    enum class _UnitType { Tower, Creep };
    enum class _TargetMode { NearestToDestination, NearestToSelf, MostHP, LeastHP, Random };
    friend constexpr auto EnumNames(_TargetMode) { return "NearestToDestination NearestToSelf MostHP LeastHP Random"; }

    int instanceID = -1;
    std::string unitName;
    Asset<Sprite> icon;
    std::string desp = "unit description";
    Ref<SceneObject> targetPoint;  ///< where shots aim and texts appear
    float unitRadius = 0.25f;      ///< added to the range of whoever looks for this unit

    float hp = 10, sh = 0;
    float shStagger = 0, cooldown = 0;  ///< seconds until the shield may regenerate, and until the next attack
    std::vector<Effect> allEffectList;  ///< in the order applied
    std::vector<int> effectImmunityList;

    Ref<Unit> attackTarget;
    _TargetMode targetMode = _TargetMode::NearestToDestination;
    float targetingFov = 360, targetingDir = 0;  ///< a cone in degrees, its yaw relative to the unit
    bool resetTargetOnAttack = false;            ///< chooses again before every attack
    bool targetReset = true;

    Ref<ShootObject> shootObject;
    std::vector<Ref<SceneObject>> shootPoint;
    float shootPointSpacing = 0.2f;   ///< seconds between the shots of one attack
    Ref<SceneObject> shootEffectObj;  ///< shown by the towers that fire no shot
    float shootEffectDuration = 0;

    Ref<SceneObject> turretPivot, barrelPivot;
    bool aimInXAxis = true;  ///< the barrel, or else the turret, may pitch
    bool snapAiming = true;
    float aimSpeed = 20;
    float aimCD = 0;  ///< seconds until it may aim again
    bool aimed = false, turretShifted = false, resetingAim = false;
    Quat turretDefaultRot = noRotation, barrelDefaultRot = noRotation;

    static void Describe(Fields<Unit>& fields);

    /// Where content gives no levels, the one by default serves only code and tests: for a unit of the game's content,
    /// an error that names its file, else nothing.
    std::string LevelsMissing() const;
    /// Corrects, with a warning, the numbers of each level that must be above 0 for a unit of its kind.
    void VerifyLevels();
    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;

    virtual _UnitType GetUnitType() const { return _UnitType::Tower; }
    virtual bool IsTower() const { return false; }
    virtual bool IsCreep() const { return false; }
    virtual UnitTower* GetTower() { return nullptr; }
    virtual UnitCreep* GetCreep() { return nullptr; }
    virtual void CreepAttackCount() {}
    virtual bool CreepIsOnAttackCD() const { return false; }
    virtual float GetCreepSpeedMul() const { return 1; }
    virtual bool IsPreview() const { return false; }
    virtual bool InConstruction() const { return false; }
    virtual void Destroyed(bool /*spawnEffDestroyed*/ = true) {}
    virtual bool IsTurret() const { return false; }
    virtual bool IsAOE() const { return false; }
    virtual bool IsSupport() const { return false; }
    virtual bool IsResource() const { return false; }
    virtual bool IsMine() const { return false; }
    virtual bool IsSpawner() const { return false; }
    virtual _TargetGroup GetTargetGroup() const { return _TargetGroup::All; }
    virtual bool IsFlying() const { return false; }
    virtual float GetPathDist() const { return 0; }
    virtual int GetWPIdx() const { return 0; }
    virtual int GetSubWPIdx() const { return 0; }
    virtual float GetDistToNextWP() const { return 0; }
    virtual float GetDistToTargetPos() const { return 0; }

    Unit* GetUnit() { return this; }
    SceneObject& GetObj() const { return object(); }
    Transform& GetT() const { return transform(); }
    Vec3 GetPos() const { return transform().position(); }
    Vec3 GetTargetPoint() const { return targetPoint ? targetPoint->transform().position() : GetPos(); }
    float GetRadius() const { return unitRadius; }

    float GetHP() const { return hp; }
    float GetSH() const { return sh; }
    float GetHPRatio() const;
    float GetSHRatio() const;
    float GetSpeed() const { return (statsList[level].speed + GetModSpeed()) * GetMulSpeed() * GetCreepSpeedMul(); }

    /// Also true of a unit that has left the level and only plays its last animation.
    bool IsDestroyed() const { return hp <= 0 || presence_ == Presence::Gone || !object().activeInHierarchy(); }
    /// Whether attacks reach it, which ends as soon as a tower's sale begins.
    bool IsTargetable() const { return presence_ == Presence::InPlay && !IsDestroyed(); }

    void ApplyAttack(AttackInfo aInfo);
    void ApplyEffect(Effect effect);
    void IterateEffect();
    void UpdateActiveEffect();
    void ClearAllEffect();
    /// Fresh copies, marked as coming from this unit.
    std::vector<Effect> GetEffectOnHit();

    void ScanForTarget();
    void Attack();
    Routine Shoot(AttackInfo aInfo);
    void CycleTargetMode();
    bool UseDirectionalTargeting() const { return targetingFov > 0 && targetingFov < 360; }

    void Aim();
    void SetAim(bool flag) { aimed = flag || snapAiming || !turretPivot; }
    Routine ResetAim();

protected:
    enum class Presence { InPlay, BeingSold, Gone };

    /// A unit leaves the level once: false when it already has.
    bool Leave();
    /// Applies the on-hit effects to `target` with no end in time.
    void BuffForGood(Unit& target);
    /// Hits each of them at once, without a shot.
    void AttackAll(const std::vector<Unit*>& targets);
    /// The units of the other side that it could attack.
    std::vector<Unit*> OpponentsWithin(float range);

    /// How long a unit that found nobody waits before it looks again, in seconds.
    static constexpr float retryDelay = 0.1f;

    Presence presence_ = Presence::InPlay;

private:
    void RegenerateShield(float step);
    void ApplyHPRate(float step);
    void TakeDamage(float damage);

    bool KeepsTarget() const;
    Unit* ChooseTarget(const std::vector<Unit*>& candidates) const;
    void AimTurret(float elevation);
    void AimBarrel(float elevation);

    std::vector<int> cachedEffOnHitList;  ///< a creep's on-hit effects, as positions in the database
};

}  // namespace Garvek
