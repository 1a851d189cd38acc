#pragma once

#include <optional>
#include <vector>

#include "combat/attacks/AttackInfo.h"
#include "engine/audio/Sound.h"

namespace Engine {
class LineRenderer;
class TrailRenderer;
}  // namespace Engine

namespace Garvek {

/// A pooled shot, which delivers a turret's attack when it arrives. Times are seconds.
class ShootObject : public Component {
public:
    enum class _Type { Projectile, Beam, Effect, Lightning };
    friend constexpr auto EnumNames(_Type) { return "Projectile Beam Effect Lightning"; }

    _Type type = _Type::Projectile;

    float speed = 10;
    float elevation = 2;     ///< the height of a projectile's arc at long range
    float falloffRange = 1;  ///< the distance over which the arc grows from none to full
    std::vector<Ref<TrailRenderer>> trailList;

    std::vector<Ref<LineRenderer>> lightningRenderers;
    float arcLength = 0.5f, arcVariation = 1;  ///< a bolt's longest segment, and the shortest as a share of it
    float lightningInaccuracy = 0.5f, randomRange = 1.5f;
    float timeOfZap = 0.25f;  ///< shared out among the bolt's lines
    float lightningWidth = 0.15f;
    float maxLgtDist = 1.5f;  ///< from this near, the bolt goes straight to its target

    std::vector<Ref<LineRenderer>> lines;
    float beamDuration = 0.5f;
    float startWidth = 0.25f;  ///< a beam narrows from this to nothing

    float effectDuration = 0.5f;
    bool attachToShootPoint = false;
    float aimCooldown = 0;  ///< how long the shooter holds still

    VisualObject effectShoot, effectHit;
    Asset<Sound> shootSound, hitSound;

    Ref<Unit> tgtUnit;  ///< dropped when it is destroyed; the shot then goes on to its last position
    float tgtRadius = 0;
    Vec3 targetPos{0}, tgtPos{0};
    std::optional<AttackInfo> attackInfo;
    Ref<SceneObject> shootPoint;
    float shootTime = 0, zapTimer = 0;
    float eta = 1, effElevation = 1;  ///< this flight's time and arc
    bool shot = false, hit = false;

    static void Describe(Fields<ShootObject>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedStep() override;

    void InitShoot(AttackInfo aInfo, SceneObject* shootP);
    /// A shot for show, which delivers no attack.
    void InitShoot(Unit* tUnit, SceneObject* shootP);
    void Hit(Vec3 hitPos);

    /// The pitch at which a turret launches it, in degrees; negative is up.
    float GetElevationAngle(Vec3 sPos, Vec3 tPos) const;
    Vec3 GetPos() const { return transform().position(); }
    Quat GetRot() const { return transform().rotation(); }

private:
    float ArcHeight(float distance) const;
    float Age() const { return Time::Now() - shootTime; }
    /// On the target's surface.
    Vec3 AimPoint() const { return targetPos + Normalized(GetPos() - targetPos) * tgtRadius; }

    void Fire(Unit* target, SceneObject* shootP);
    void Launch();
    void FollowTarget();
    void StepProjectile();
    void StepBeam();
    void StepLightning();
    void DrawBeam(float width) const;
    /// Continues the points to the target.
    void DrawBolt(std::vector<Vec3>& points) const;
};

}  // namespace Garvek
