/*
 * Turns a unit's turret and barrel towards attackTarget, and back to rest once there is none. Aim
 * moves the pivots one step per call; without snapAiming it also records in aimed whether the
 * turret is close enough, which Attack waits for. ResetAim undoes the turn over several frames, if
 * turretShifted says there is one.
 */
#include "combat/units/Unit.h"

#include "combat/shots/ShootObject.h"

namespace Garvek {
namespace {

constexpr float aimedWithinDegrees = 5;
constexpr float restingWithinDegrees = 1;

/// The straight blend along the shorter arc.
Quat Blend(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // long way round. The clamp prevents overshoot: speed 20 in a frame of 0.1 s gives 2, taken as
    // 1.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, Clamp01(share)));
}

Quat Facing(const Transform& pivot, Vec3 point, float pitch) {
    const Quat facing = LookRotation(point - pivot.position());
    return pitch == 0 ? facing : facing * Euler(pitch, 0, 0);
}

/// Turns the pivot part of the way, and tells whether it has arrived.
bool TurnBack(Transform& pivot, Quat rest, float rate) {
    pivot.SetLocalRotation(Blend(pivot.localRotation(), rest, rate * Time::Delta()));
    return Angle(pivot.localRotation(), rest) < restingWithinDegrees;
}

}  // namespace

void Unit::Aim() {
    if (!attackTarget || !turretPivot) return SetAim(attackTarget != nullptr);
    turretShifted = true;
    const Vec3 muzzle = shootPoint.front()->transform().position();
    const float elevation = shootObject ? shootObject->GetElevationAngle(muzzle, attackTarget->GetTargetPoint()) : 0;
    AimTurret(elevation);
    if (aimInXAxis && barrelPivot) AimBarrel(elevation);
}

void Unit::AimTurret(float elevation) {
    Transform& turret = turretPivot->transform();
    const bool pitches = aimInXAxis && !barrelPivot;
    Vec3 point = attackTarget->GetTargetPoint();
    // Unless the turret itself pitches, the point is moved to the turret's own height, so that it
    // only yaws.
    if (!pitches) point.y = turret.position().y;

    const Quat wanted = Facing(turret, point, pitches ? elevation : 0);
    if (snapAiming) return turret.SetRotation(wanted);
    turret.SetRotation(Blend(turret.rotation(), wanted, aimSpeed * Time::Delta()));
    // Each step covers just a share of the remaining angle, hence the tolerance. The barrel has no
    // say in it.
    SetAim(Angle(turret.rotation(), wanted) < aimedWithinDegrees);
}

void Unit::AimBarrel(float elevation) {
    Transform& barrel = barrelPivot->transform();
    const Quat wanted = Facing(barrel, attackTarget->GetTargetPoint(), elevation);
    barrel.SetRotation(snapAiming ? wanted : Blend(barrel.rotation(), wanted, aimSpeed * Time::Delta() * 2));
}

Routine Unit::ResetAim() {
    if (!turretShifted || !turretPivot) co_return;
    Log::Info("ResetAim");
    turretShifted = false;
    resetingAim = true;
    // A new target ends the return early, and Aim takes over from the rotation reached.
    while (!attackTarget) {
        // Both results are computed before the test, so that neither pivot waits for the other. A
        // turret that is the unit's own object stays as it is.
        const bool turretBack =
            turretPivot == &object() || TurnBack(turretPivot->transform(), turretDefaultRot, aimSpeed * 0.5f);
        const bool barrelBack = !barrelPivot || TurnBack(barrelPivot->transform(), barrelDefaultRot, aimSpeed * 0.25f);
        if (turretBack && barrelBack) break;
        co_await NextFrame();
    }
    resetingAim = false;
}

}  // namespace Garvek
