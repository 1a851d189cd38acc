/*
 * Runs what units share: checking their levels, aiming, cooldowns, shields, health and attacks.
 * Creation corrects the levels and records the resting rotations. From then on frames handle the
 * aiming, while fixed steps count down, apply effects and let turrets find and attack targets.
 * Leave ends a unit's presence and lets go of the shots that still hang on it.
 */
#include "combat/units/Unit.h"

#include "combat/shots/ShootObject.h"
#include "level/state/GameControl.h"

namespace Garvek {
namespace {

// A unit without a shield has a full value of 0 and gets 0 here instead of a division by zero.
float Ratio(float value, float full) { return full > 0 ? value / full : 0; }

/// Where content gave a level's field: in that level, or in the one before it that a level given as changes keeps.
Node GivenAt(const Node& unit, int level, const char* field) {
    const Node& levels = unit["statsList"];
    if (levels.IsList() && level < std::ssize(levels.items()) && levels.items()[level][field])
        return levels.items()[level][field];
    // Walks back from the asked level to the nearest one that gives the field. If only the first
    // level sets hp, a question about the third finds it there. When none does, the whole block of
    // levels is returned.
    if (levels.IsMap())
        for (int i = std::min<int>(level, static_cast<int>(std::ssize(levels.entries())) - 1); i >= 0; --i)
            if (const Node& given = levels.entries()[i].second[field]) return given;
    return levels ? levels : unit;
}

}  // namespace

void Unit::Describe(Fields<Unit>& fields) {
    fields.Inherit<UnitStats>()
        .Inherit<UnitAnimation>()
        .Add("instanceID", &Unit::instanceID)
        .Add("unitName", &Unit::unitName)
        .Add("icon", &Unit::icon)
        .Add("desp", &Unit::desp)
        .Add("unitRadius", &Unit::unitRadius)
        .Add("targetPoint", &Unit::targetPoint)
        .Add("effectImmunityList", &Unit::effectImmunityList)
        .Add("shootObject", &Unit::shootObject)
        // A tower's is judged where it is made one, in its database: the templates that towers share leave it out.
        .RequiredFor("a creep that shoots, a turret",
                     [](const Unit& unit) { return unit.IsCreep() && unit.IsTurret(); })
        .Add("shootPoint", &Unit::shootPoint)
        .Add("shootPointSpacing", &Unit::shootPointSpacing)
        .Add("shootEffectObj", &Unit::shootEffectObj)
        .Add("shootEffectDuration", &Unit::shootEffectDuration)
        .Add("turretPivot", &Unit::turretPivot)
        .Add("barrelPivot", &Unit::barrelPivot)
        .Add("aimInXAxis", &Unit::aimInXAxis)
        .Add("snapAiming", &Unit::snapAiming)
        .Add("aimSpeed", &Unit::aimSpeed)
        .Add("targetMode", &Unit::targetMode)
        .Add("targetingFov", &Unit::targetingFov)
        .Add("targetingDir", &Unit::targetingDir)
        .Add("resetTargetOnAttack", &Unit::resetTargetOnAttack);
}

std::string Unit::LevelsMissing() const {
    if (source()["statsList"]) return "";
    return source().Blame("statsList: expected at least one level, and none is given");
}

// Hp is checked for every unit, cooldown and hit only for kinds that use them. A unit without
// levels gets one with the defaults, so that the list is never empty afterwards.
void Unit::VerifyLevels() {
    const bool checkCD = IsTurret() || IsAOE() || IsResource() || IsSpawner();
    const bool checkHit = IsTurret() || IsAOE() || IsMine();
    if (statsList.empty()) statsList.emplace_back();
    for (int i = 0; i < std::ssize(statsList); ++i)
        statsList[i].VerifyBaseStats(true, checkCD, checkHit,
                                     [&](const char* field) { return GivenAt(source(), i, field); });
}

void Unit::OnCreate() {
    VerifyLevels();

    std::erase(shootPoint, nullptr);
    // With no shoot point given, the unit itself serves as one, so the list always has an entry.
    if (shootPoint.empty()) shootPoint.emplace_back(&object());

    SetAim(false);
    // The rotations are taken at creation, before any aiming has turned the pivots.
    if (turretPivot) turretDefaultRot = turretPivot->transform().localRotation();
    if (barrelPivot) barrelDefaultRot = barrelPivot->transform().localRotation();
    InitAnimation();
}

void Unit::OnFrame() {
    aimCD -= Time::Delta();
    if (IsTurret() && aimCD < 0 && !IsStunned() && !IsPreview() && !InConstruction()) Aim();
}

// Cooldowns and effects also run during construction, but shield, health and attacks wait for its
// end. Nothing runs for a preview or before the game starts.
void Unit::OnFixedStep() {
    if (IsPreview() || !GameControl::HasGameStarted()) return;
    const float step = Time::Delta();
    if (cooldown > 0) cooldown -= step;
    if (!allEffectList.empty()) IterateEffect();
    if (InConstruction() || IsDestroyed()) return;

    RegenerateShield(step);
    ApplyHPRate(step);
    // Tested again because the health rate just applied, or an effect, may have destroyed the
    // unit.
    if (!IsTurret() || IsStunned() || IsDestroyed()) return;
    // The scan precedes the attack, so that a target found in this step can be attacked in it.
    ScanForTarget();
    Attack();
}

float Unit::GetHPRatio() const { return Ratio(hp, GetFullHP()); }
float Unit::GetSHRatio() const { return Ratio(sh, GetFullSH()); }

// The unit's own regeneration waits for the stagger to run out and stops at a full shield. The
// rate from effects depends on neither and can also be negative.
void Unit::RegenerateShield(float step) {
    if (shStagger > 0) shStagger -= step;
    if (shStagger <= 0 && sh < GetFullSH()) sh += GetSHRegen() * step;
    sh += GetEffSHRate() * step;
}

void Unit::ApplyHPRate(float step) {
    const float change = GetEffHPRate() * step;
    if (change >= 0) {
        hp += change;
        return;
    }
    // A loss counts as damage, so the shield takes it first: a rate of -5 over a step of 0.02 is
    // 0.1 damage.
    TakeDamage(-change);
    if (hp <= 0) Destroyed(true);
}

// Expects damage of at least 0. A shield of 3 against 5 damage absorbs 3 and leaves 2 for hp. Hp
// may fall below 0, and it is the caller who must check for death.
void Unit::TakeDamage(float damage) {
    const float absorbed = Clamp(sh, 0.f, damage);
    sh -= absorbed;
    hp -= damage - absorbed;
}

// Gives true only for the call that makes the unit leave, so a caller can tell the first from
// repeats.
bool Unit::Leave() {
    if (presence_ == Presence::Gone) return false;
    presence_ = Presence::Gone;
    attackTarget = nullptr;
    resetingAim = false;
    StopAllRoutines();
    // A beam hangs on its shoot point, and must still land when that is gone.
    for (SceneObject* point : shootPoint)
        for (SceneObject* child : point->ChildrenSnapshot())
            if (child->GetComponent<ShootObject>()) child->SetParent(nullptr);
    return true;
}

}  // namespace Garvek
