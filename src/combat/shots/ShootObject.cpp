/*
 * Carries a shot from its launch to its arrival. An InitShoot stores or clears the attack and
 * calls Fire, which records the target and start time and lets Launch prepare the chosen type.
 * Each fixed step then refreshes the target's position before it advances the projectile, beam,
 * bolt or effect, and Hit ends the flight and gives the object back to the pool. The same object
 * flies again later, so everything that a flight changes has to be set anew at its start.
 */
#include "combat/shots/ShootObject.h"

#include "combat/units/Unit.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/sound/AudioManager.h"

namespace Garvek {
namespace {

/// How near a shot must come to where its lost target last was.
constexpr float lostTargetRadius = 0.1f;
/// Ends a bolt whose settings would let it wander for ever.
constexpr std::size_t maxBoltPoints = 256;

}  // namespace

void ShootObject::Describe(Fields<ShootObject>& fields) {
    fields.Add("type", &ShootObject::type)
        .Add("speed", &ShootObject::speed)
        .Add("elevation", &ShootObject::elevation)
        .Add("falloffRange", &ShootObject::falloffRange)
        .Add("trailList", &ShootObject::trailList)
        .Add("lightningRenderers", &ShootObject::lightningRenderers)
        .Add("arcLength", &ShootObject::arcLength)
        .Add("arcVariation", &ShootObject::arcVariation)
        .Add("lightningInaccuracy", &ShootObject::lightningInaccuracy)
        .Add("timeOfZap", &ShootObject::timeOfZap)
        .Add("randomRange", &ShootObject::randomRange)
        .Add("lightningWidth", &ShootObject::lightningWidth)
        .Add("maxLgtDist", &ShootObject::maxLgtDist)
        .Add("lines", &ShootObject::lines)
        .Add("beamDuration", &ShootObject::beamDuration)
        .Add("startWidth", &ShootObject::startWidth)
        .Add("tgtPos", &ShootObject::tgtPos)
        .Add("effectDuration", &ShootObject::effectDuration)
        .Add("attachToShootPoint", &ShootObject::attachToShootPoint)
        .Add("aimCooldown", &ShootObject::aimCooldown)
        .Add("effectShoot", &ShootObject::effectShoot)
        .Add("effectHit", &ShootObject::effectHit)
        .Add("shootSound", &ShootObject::shootSound)
        .Add("hitSound", &ShootObject::hitSound);
}

// Empty entries are dropped first, so that the warnings see the true counts and later loops can
// use each renderer without a null check.
void ShootObject::OnCreate() {
    std::erase(trailList, nullptr);
    std::erase(lines, nullptr);
    std::erase(lightningRenderers, nullptr);
    // Said where the shot is described, once for all the copies in its pool.
    if (type == _Type::Beam && lines.empty())
        Log::WarningOnce(source().Blame("Beam type shoot-object hasn't been assigned any LineRenderer"));
    if (type == _Type::Lightning && lightningRenderers.empty())
        Log::WarningOnce(source().Blame("Lightning type shoot-object hasn't been assigned any LineRenderer"));
    for (LineRenderer* line : lightningRenderers) {
        line->points.assign(1, GetPos());
        line->startWidth = line->endWidth = lightningWidth;
    }
}

// Without this, a reused shot could draw a trail from where its last flight ended to where the new
// one begins.
void ShootObject::OnEnable() {
    for (TrailRenderer* trail : trailList) trail->Clear();
}

// The target is read from the stored attack, because the argument has been moved from by then.
void ShootObject::InitShoot(AttackInfo aInfo, SceneObject* shootP) {
    attackInfo = std::move(aInfo);
    Fire(attackInfo->tgtUnit, shootP);
}

// Clears an attack that an earlier flight may have left undelivered, so that Hit has nothing to
// apply.
void ShootObject::InitShoot(Unit* tUnit, SceneObject* shootP) {
    attackInfo.reset();
    Fire(tUnit, shootP);
}

// Everything that Launch reads is set before it is called: a beam is drawn at once and needs the
// target's position and radius. With no target, the shot goes straight back to the pool, without
// effects or sound.
void ShootObject::Fire(Unit* target, SceneObject* shootP) {
    if (!target) return ObjectPoolManager::Unspawn(&object());
    shootPoint = shootP;
    // Beams and bolts hang on the shoot point whatever the setting says, since their lines start
    // at the shot's own position and must follow the barrel.
    if (shootP && (attachToShootPoint || type == _Type::Beam || type == _Type::Lightning)) object().SetParent(shootP);

    tgtUnit = target;
    tgtRadius = target->unitRadius;
    targetPos = target->GetTargetPoint();
    shot = true;
    hit = false;
    shootTime = Time::Now();
    Launch();

    // Comes after Launch, which turns an effect shot toward its target, so that the launch effect
    // gets the new rotation.
    effectShoot.Spawn(GetPos(), GetRot());
    AudioManager::PlaySound(shootSound, GetPos());
}

void ShootObject::Launch() {
    switch (type) {
        case _Type::Projectile:
            // The flight time is fixed here and only drives the sinking of the arc. A target that
            // moves away can make the real flight longer: 20 units at speed 10 give 2 seconds.
            eta = Distance(GetPos(), targetPos) / speed;
            effElevation = ArcHeight(Distance(GetPos(), targetPos));
            return;
        case _Type::Beam: return DrawBeam(startWidth);
        case _Type::Effect: return transform().LookAt(targetPos);
        case _Type::Lightning:
            zapTimer = timeOfZap;
            for (LineRenderer* line : lightningRenderers) line->points.assign(1, GetPos());
    }
}

void ShootObject::OnFixedStep() {
    if (!shot || hit) return;
    FollowTarget();
    switch (type) {
        case _Type::Projectile: return StepProjectile();
        case _Type::Beam: return StepBeam();
        case _Type::Lightning: return StepLightning();
        case _Type::Effect:
            if (Age() > effectDuration) Hit(AimPoint());
    }
}

// Goes first in each step, so that the type's own step uses a current position. Once the target is
// lost, its last position stays and the small radius replaces the unit's.
void ShootObject::FollowTarget() {
    if (tgtUnit && tgtUnit->IsDestroyed()) tgtUnit = nullptr;
    if (tgtUnit)
        targetPos = tgtUnit->GetTargetPoint();
    else
        tgtRadius = lostTargetRadius;
}

// It heads for a point above the target, which sinks as the flight time runs out.
void ShootObject::StepProjectile() {
    // With an arc height of 2, the point aimed at lies 1 above the target at half the flight time
    // and on the target from the end of it onward. A flight time of 0 gives no arc.
    const float progress = eta > 0 ? Clamp01(Age() / eta) : 1;
    const Vec3 way = targetPos + upAxis * ((1 - progress) * effElevation) - GetPos();
    const float distance = Length(way);
    transform().SetRotation(LookRotation(way));
    // Leaving here when the two points coincide also keeps the division by distance below from
    // dividing by zero.
    if (distance <= tgtRadius || Coincide(way, origin)) return Hit(GetPos());
    // The step is cut to the distance left, so that a fast shot can't overshoot. Its arrival is
    // noticed on the next step.
    transform().Translate(way / distance * std::min(speed * Time::Delta(), distance));
}

void ShootObject::StepBeam() {
    // With a duration of 0.5 and an age of 0.2, 0.3 is left, and a start width of 0.25 is drawn as
    // 0.15. Past the return below, the duration is sure to be above 0.
    const float left = beamDuration - std::max(Age(), 0.f);
    if (left <= 0) return Hit(AimPoint());
    DrawBeam(startWidth * left / beamDuration);
}

void ShootObject::DrawBeam(float width) const {
    for (LineRenderer* line : lines) {
        line->points = {GetPos(), AimPoint()};
        line->widthMultiplier = width;
    }
}

void ShootObject::StepLightning() {
    for (LineRenderer* line : lightningRenderers) {
        line->points.assign(1, GetPos());
        if (zapTimer > 0) DrawBolt(line->points);
        // Each line takes its share of the same timer: two lines use up 0.25 seconds in about
        // 0.125. A line whose turn comes after the timer has run out keeps just its starting
        // point.
        zapTimer -= Time::Delta();
    }
    // Without lines nothing above counts down, and the shot would never end.
    if (lightningRenderers.empty()) zapTimer -= Time::Delta();
    if (zapTimer <= 0) Hit(AimPoint());
}

void ShootObject::DrawBolt(std::vector<Vec3>& points) const {
    Random& dice = Random::Visual();
    const auto jitter = [&] { return dice.Range(-randomRange, randomRange); };
    const Vec3 end = AimPoint();
    while (Distance(points.back(), end) > maxLgtDist && points.size() < maxBoltPoints) {
        const Vec3 deviation = Vec3{jitter(), jitter(), jitter()} * lightningInaccuracy;
        const Vec3 direction = Normalized(Normalized(end - points.back()) + deviation);
        points.push_back(points.back() + direction * dice.Range(arcLength * arcVariation, arcLength));
    }
    points.push_back(end);
}

// Repeated calls do nothing until Fire clears the flag. A lost target receives no attack, though
// the effect and sound still play. The return to the pool comes last, when nothing more is needed
// from this flight.
void ShootObject::Hit(Vec3 hitPos) {
    if (std::exchange(hit, true)) return;
    effectHit.Spawn(hitPos);
    AudioManager::PlaySound(hitSound, hitPos);
    if (attackInfo && tgtUnit) tgtUnit->ApplyAttack(std::move(*attackInfo));
    ObjectPoolManager::Unspawn(&object());
}

// The arc grows from half the falloff range to one and a half times it. For a range of 4 and an
// elevation of 2, the height is 0 at distance 2, 1 at distance 4 and 2 from distance 6.
float ShootObject::ArcHeight(float distance) const {
    return falloffRange > 0 ? elevation * Clamp01((distance - falloffRange / 2) / falloffRange) : elevation;
}

// Uses the same arc height as the flight, so that the barrel agrees with the shot's first heading.
// A height of 2 over a distance of 10 gives about -11.3 degrees.
float ShootObject::GetElevationAngle(Vec3 sPos, Vec3 tPos) const {
    const float distance = Distance(sPos, tPos);
    if (type != _Type::Projectile || distance <= 0) return 0;
    return -std::atan(ArcHeight(distance) / distance) * degreesPerRadian;
}

}  // namespace Garvek
