/*
 * Runs a tower's periodic work and keeps the links between support towers and the towers they
 * buff. Work starts each kind of work the tower has, and each kind sets the shared cooldown, which
 * blocks Work while it is above zero. The links are held on both sides, in supportTgtList of the
 * support and supportSrcList of the buffed tower, so the two lists must change together.
 */
#include "combat/units/UnitTower.h"

#include <fmt/format.h>

#include "level/building/TowerManager.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"

namespace Garvek {
namespace {

/// How near a creep must come to set a mine off, in cells.
constexpr float mineReach = 0.25f;

bool Covers(const UnitTower& support, const UnitTower& tower) {
    return Distance(support.GetPos(), tower.GetPos()) < support.GetAttackRange();
}

}  // namespace

void UnitTower::Work() {
    if (cooldown > 0 || !GameControl::HasGameStarted() || InConstruction() || IsStunned() || IsDestroyed()) return;
    if (IsResource()) Harvest();
    if (IsAOE()) Pulse();
    if (IsMine()) Detonate();
}

void UnitTower::Harvest() {
    FireMiscEffect();
    RscManager::GainRsc(GetRscGain(), RscManager::_GainType::RscTower);
    cooldown = GetCooldown();
}

void UnitTower::Pulse() {
    const std::vector<Unit*> creeps = OpponentsWithin(GetAttackRange());
    // With nobody in range the next scan comes after retryDelay, and the full cooldown is kept for
    // a real pulse.
    cooldown = creeps.empty() ? retryDelay : GetCooldown();
    if (creeps.empty()) return;
    FireMiscEffect();
    AttackAll(creeps);
}

void UnitTower::Detonate() {
    // On a grid of size 2 the reach is 0.5, whatever the tower's attack range.
    const std::vector<Unit*> creeps = OpponentsWithin(TowerManager::GetGridSize() * mineReach);
    cooldown = creeps.empty() ? retryDelay : GetCooldown();
    if (creeps.empty()) return;
    FireMiscEffect();
    AttackAll({creeps.front()});
    if (destroyOnTrigger) Destroyed(true);
}

void UnitTower::FireMiscEffect() {
    if (shootObject && shootEffectObj) StartRoutine(ShowFiring());
}

Routine UnitTower::ShowFiring() {
    for (const Ref<SceneObject>& point : shootPoint) {
        ObjectPoolManager::Spawn(shootEffectObj, point->transform().position(), noRotation, shootEffectDuration);
        co_await WaitForSeconds(shootPointSpacing);
    }
}

// The range that counts is the support's own, whichever of the two towers is new. Supports do not
// buff each other.
void UnitTower::NewTower(UnitTower* tower) {
    if (tower->IsSupport()) {
        for (UnitTower* other : TowerManager::GetActiveTowerList())
            if (!other->IsSupport() && Covers(*tower, *other)) tower->SupportBuffTower(other);
    } else {
        for (UnitTower* support : TowerManager::GetSupportTowerList())
            if (Covers(*support, *tower)) support->SupportBuffTower(tower);
    }
}

void UnitTower::RemoveTower(UnitTower* tower) {
    // The list is being walked here, so the call must not erase from it.
    for (UnitTower* target : tower->supportTgtList) tower->SupportUnbuffTower(target, false);
    // Each call erases from supportSrcList, so the loop walks a copy.
    for (UnitTower* support : std::vector(tower->supportSrcList)) support->SupportUnbuffTower(tower, true);
}

void UnitTower::SupportBuffTower(UnitTower* tower) {
    if (!IsSupport()) return Log::Info("calling non support tower to buff?");
    supportTgtList.emplace_back(tower);
    tower->supportSrcList.emplace_back(this);
    BuffForGood(*tower);
}

void UnitTower::SupportUnbuffTower(UnitTower* tower, bool removeFromList) {
    if (!IsSupport()) return Log::Info("calling non support tower to unbuff?");
    if (removeFromList) std::erase(supportTgtList, tower);
    std::erase(tower->supportSrcList, this);

    const auto isTwin = [this](const UnitTower* other) { return other->prefabID == prefabID && other->level == level; };
    // The effect stays while another support of the same prefab and level covers the tower. This
    // support was taken off the list above, or it would count as its own twin.
    if (std::ranges::any_of(tower->supportSrcList, isTwin)) return;
    for (Effect& effect : tower->allEffectList) {
        Log::Info(fmt::format("{}   {}  {}", effect.FromTower() ? "True" : "False", effect.srcPrefabID, prefabID));
        // Before the first wave effects do not run out, so one that another sale has ended is still listed.
        if (!effect.FromTower() || effect.srcPrefabID != prefabID || effect.durationRemain <= 0) continue;
        effect.durationRemain = 0;
        break;
    }
}

}  // namespace Garvek
