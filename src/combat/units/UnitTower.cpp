/*
 * Carries a tower through building, upgrading, selling and destruction. Build and Sell start a
 * timed construction; OnFixedStep counts it down, and AdvanceConstruction carries out the result
 * at the end. An upgrade either raises the level in place or, after the last level, swaps the
 * tower for another template. Costs and durations are the level's numbers adjusted by perks,
 * additions first.
 */
#include "combat/units/UnitTower.h"

#include "combat/perks/PerkTerms.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/resources/RscManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/Garvek.h"

namespace Garvek {

void UnitTower::Describe(Fields<UnitTower>& fields) {
    fields.Inherit<Unit>()
        .Add("towerType", &UnitTower::towerType)
        .Add("targetGroup", &UnitTower::targetGroup)
        .Add("isPreview", &UnitTower::isPreview)
        .Add("prebuilt", &UnitTower::prebuilt)
        .Add("disableSelling", &UnitTower::disableSelling)
        .Add("hideInInspector", &UnitTower::hideInInspector)
        .Add("constructDuration", &UnitTower::constructDuration)
        .Add("constructRemained", &UnitTower::constructRemained)
        .Add("constructState", &UnitTower::constructState)
        .Add("limitInScene", &UnitTower::limitInScene)
        .Add("destroyOnTrigger", &UnitTower::destroyOnTrigger)
        .Add("effectBuilding", &UnitTower::effectBuilding)
        .Add("effectBuilt", &UnitTower::effectBuilt)
        .Add("effectSold", &UnitTower::effectSold)
        .Add("effectDestroyed", &UnitTower::effectDestroyed)
        .Add("soundBuilding", &UnitTower::soundBuilding)
        .Add("soundBuilt", &UnitTower::soundBuilt)
        .Add("soundUpgrading", &UnitTower::soundUpgrading)
        .Add("soundUpgraded", &UnitTower::soundUpgraded)
        .Add("soundSold", &UnitTower::soundSold)
        .Add("soundDestroyed", &UnitTower::soundDestroyed)
        .Add("radius", &UnitTower::radius)
        .Add("unlockUpgradeViaPerk", &UnitTower::unlockUpgradeViaPerk)
        .Add("upgradeTowerList", &UnitTower::upgradeTowerList);
}

void UnitTower::OnCreate() {
    Unit::OnCreate();
    // Empty slots are dropped at creation, so the option count and the indices used for upgrades
    // refer to real templates.
    std::erase(upgradeTowerList, nullptr);
}

void UnitTower::OnStart() { StartRoutine(InitNextFrame()); }

Routine UnitTower::InitNextFrame() {
    co_await NextFrame();
    Init();
}

void UnitTower::Init() {
    // A preview is neither registered nor built, but still gets its hit points and shield below.
    if (!isPreview && presence_ == Presence::InPlay) {
        // A negative instanceID means that the tower has not been through TowerManager yet, so it
        // is handed over as prebuilt instead of starting a build.
        if (instanceID < 0)
            TowerManager::PreBuildTower(this);
        else
            Build(false);
    }
    if (IsResource()) cooldown = GetCooldown();
    hp = GetFullHP();
    sh = GetFullSH();
    OnNewUnit(this);
}

void UnitTower::OnFixedStep() {
    if (isPreview) return;
    Unit::OnFixedStep();
    // Presence is tested after the base step, so a tower that is gone by then neither finishes an
    // upgrade nor pays out a sale.
    if (constructing_ && presence_ != Presence::Gone) AdvanceConstruction();
    Work();
}

void UnitTower::SetBuildPoint(BuildPlatform* platform, int ID) {
    buildPlatform = platform;
    nodeID = ID;
}

void UnitTower::Build(bool isUpgrade) {
    isUpgrade ? AudioManager::OnUpgradeStart() : AudioManager::OnBuildStart();
    AudioManager::PlaySound(isUpgrade ? soundUpgrading : soundBuilding, GetPos());
    // An upgrade takes the duration of the level being built, while level itself rises only in
    // FinishUpgrade; until then the tower keeps its old numbers.
    StartConstruction(isUpgrade ? _ConstructState::Upgrade : _ConstructState::Build,
                      GetBuildDuration(isUpgrade ? level + 1 : level));
    effectBuilding.Spawn(GetPos());
    AnimPlayConstruct();
    OnTowerConstructing(this);
}

void UnitTower::Sell() {
    // Once the state is BeingSold, a second call stops here, so a tower cannot be sold twice. The
    // refund comes when the construction time has run out.
    if (disableSelling || presence_ != Presence::InPlay) return;
    presence_ = Presence::BeingSold;
    StartConstruction(_ConstructState::Sell, GetSellDuration(level));
    effectSold.Spawn(GetPos());
    AudioManager::PlaySound(soundSold, GetPos());
    AnimPlayDeconstruct();
    AudioManager::OnTowerSold();
    OnTowerConstructing(this);
}

void UnitTower::Upgrade(int upgradeIdx) {
    if (presence_ != Presence::InPlay) return;
    // A next level comes before replacement towers, and upgradeIdx is then ignored.
    if (HasNextLevel()) {
        RscManager::SpendRsc(GetUpgradeCost());
        Build(true);
    } else if (UnitTower* replacement = GetUpgradeTower(upgradeIdx)) {
        ReplaceWith(*replacement);
    }
}

void UnitTower::StartConstruction(_ConstructState state, float duration) {
    constructState = state;
    // Both start equal, so progress begins at zero. A duration of 0 finishes in the next step that
    // advances the construction.
    constructDuration = constructRemained = duration;
    constructing_ = true;
}

void UnitTower::AdvanceConstruction() {
    // With 0.05 left and steps of 0.02 the remainder goes 0.03, 0.01, -0.01, and the third step
    // finishes.
    constructRemained -= Time::Delta();
    if (constructRemained > 0) return;
    constructing_ = false;
    switch (constructState) {
        case _ConstructState::Sell:
            RscManager::GainRsc(GetSellValue());
            effectSold.Spawn(GetPos());
            // Passes false, because the sold effect has just played in place of the destruction
            // effect and sound.
            return Destroyed(false);
        case _ConstructState::Upgrade: return FinishUpgrade();
        case _ConstructState::Build:
            effectBuilt.Spawn(GetPos());
            AudioManager::OnBuildComplete();
            return AudioManager::PlaySound(soundBuilt, GetPos());
    }
}

void UnitTower::FinishUpgrade() {
    effectBuilt.Spawn(GetPos());
    ++level;
    // Adds the growth in base hit points and does not heal: a tower at 60 going from a base of 100
    // to 150 ends at 110. If the next level has less, hp stays as it is.
    hp += std::max(0.f, statsList[level].hp - statsList[level - 1].hp);
    AudioManager::OnUpgradeComplete();
    AudioManager::PlaySound(soundUpgraded, GetPos());
}

// Paid before the old tower leaves, so that a refusal leaves it standing as it was; the build itself cannot refuse.
void UnitTower::ReplaceWith(UnitTower& replacement) {
    if (!RscManager::SpendRsc(replacement.GetCost(-1))) return Log::Info("Insufficient resources");
    Leave();
    // The path is not updated, since the new tower takes the same node right away. The node must
    // be free before BuildTower runs.
    LeaveGrid(false);
    TowerManager::BuildTower(&replacement, buildPlatform, nodeID, false, false);
    Destroy(&object());
}

void UnitTower::Destroyed(bool spawnEffDestroyed) {
    // Leave returns false when the tower has already left, so its effects and removal happen once.
    if (!Leave()) return;
    if (spawnEffDestroyed) {
        effectDestroyed.Spawn(GetPos());
        AudioManager::PlaySound(soundDestroyed, GetPos());
    }
    const float delay = AnimPlayDestroyed();
    // The node is freed at once, while the object itself stays for the length of the animation.
    LeaveGrid(true);
    Destroy(&object(), delay);
}

void UnitTower::LeaveGrid(bool updatePath) {
    ClearAllEffect();
    TowerManager::RemoveTower(this);
    // A tower without a platform has no node to free.
    if (buildPlatform) buildPlatform->RemoveTower(nodeID, updatePath);
}

float UnitTower::GetConstructionStatus() const {
    // With 1 of 4 seconds left this is 0.25, shown as 0.75 for a build and 0.25 for a sale. A
    // duration of 0 counts as finished and avoids dividing by zero.
    const float left = constructDuration > 0 ? constructRemained / constructDuration : 0;
    return constructState == _ConstructState::Sell ? left : 1 - left;
}

// A base of 5 with a modifier of -1 and a multiplier of 0.5 gives 2. The level must exist in
// statsList.
float UnitTower::GetBuildDuration(int lvl) const {
    return (statsList[lvl].buildDuration + PerkTerms::GetModUnitBuildDur(prefabID)) *
           PerkTerms::GetMulUnitBuildDur(prefabID);
}

float UnitTower::GetSellDuration(int lvl) const {
    return (statsList[lvl].sellDuration + PerkTerms::GetModUnitSellDur(prefabID)) *
           PerkTerms::GetMulUnitSellDur(prefabID);
}

std::vector<float> UnitTower::GetCost(int lvl) const {
    // Taken as a copy, because the two calls below change the list in place.
    std::vector<float> cost = statsList[lvl < 0 ? level : lvl].cost;
    RscManager::ApplyModifier(cost, PerkTerms::GetModUnitCost(prefabID));
    return RscManager::ApplyMultiplier(cost, PerkTerms::GetMulUnitCost(prefabID));
}

// Depends on the current level and the general sell multiplier; unlike GetCost, it takes no perk
// terms.
std::vector<float> UnitTower::GetSellValue() const {
    std::vector<float> value = statsList[level].sellValue;
    return RscManager::ApplyMultiplier(value, RscManager::GetSellMultiplier());
}

int UnitTower::GetUpgradeType() const { return HasNextLevel() ? 0 : upgradeTowerList.empty() ? -1 : 1; }

int UnitTower::GetUpgradeOptionCount() const { return HasNextLevel() ? 1 : static_cast<int>(upgradeTowerList.size()); }

// An index out of range, negative ones included, gives null, which callers treat as no such
// option.
UnitTower* UnitTower::GetUpgradeTower(int idx) const {
    return idx >= 0 && idx < std::ssize(upgradeTowerList) ? upgradeTowerList[idx].get() : nullptr;
}

std::vector<float> UnitTower::GetUpgradeCost(int upgradeIdx) const {
    if (HasNextLevel()) return GetCost(level + 1);
    const UnitTower* replacement = GetUpgradeTower(upgradeIdx);
    return replacement ? replacement->GetCost(0) : std::vector<float>();
}

bool UnitTower::ReadyForUpgrade(int idx) const {
    if (InConstruction()) return false;
    // The perk lock concerns replacement towers only, so a next level is open as soon as
    // construction is over.
    if (!unlockUpgradeViaPerk || HasNextLevel()) return true;
    return std::ranges::count(PerkTerms::GetTowerUpgradeUnlockedList(prefabID, GetUpgradeOptionCount()), idx);
}

}  // namespace Garvek
