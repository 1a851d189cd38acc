#pragma once

#include <vector>

#include "combat/units/Unit.h"
#include "engine/audio/Sound.h"

namespace Garvek {

class BuildPlatform;

/// The player's unit: it is built, upgraded and sold over time, and between those does the work of its kind.
class UnitTower : public Unit {
public:
    enum class _TowerType { Turret, AOE, Support, Resource, Mine, Block };
    enum class _ConstructState { Build, Sell, Upgrade };
    using _TargetGroup = Garvek::_TargetGroup;
    friend constexpr auto EnumNames(_TowerType) { return "Turret AOE Support Resource Mine Block"; }
    friend constexpr auto EnumNames(_ConstructState) { return "Build Sell Upgrade"; }

    UnitTower() { takesPerks_ = true; }

    _TowerType towerType = _TowerType::Turret;
    _TargetGroup targetGroup = _TargetGroup::All;
    bool isPreview = false;  ///< a copy that only shows where a tower would stand
    bool prebuilt = false, disableSelling = false, hideInInspector = false;
    int limitInScene = 0;          ///< how many may stand at once; 0 or less is no limit
    bool destroyOnTrigger = true;  ///< for a mine
    float radius = 0.5f;           ///< the footprint on free-form ground

    float constructDuration = 1, constructRemained = 1;
    _ConstructState constructState = _ConstructState::Build;

    VisualObject effectBuilding, effectBuilt, effectSold, effectDestroyed;
    Asset<Sound> soundBuilding, soundBuilt, soundUpgrading, soundUpgraded, soundSold, soundDestroyed;

    std::vector<Ref<UnitTower>> supportTgtList;  ///< the towers that this one buffs
    std::vector<Ref<UnitTower>> supportSrcList;  ///< the towers that buff this one

    Ref<BuildPlatform> buildPlatform;
    int nodeID = 0;

    std::vector<Ref<UnitTower>> upgradeTowerList;  ///< templates that may replace it after its last level
    bool unlockUpgradeViaPerk = false;

    static void Describe(Fields<UnitTower>& fields);
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    _UnitType GetUnitType() const override { return _UnitType::Tower; }
    bool IsTower() const override { return true; }
    UnitTower* GetTower() override { return this; }
    bool IsPreview() const override { return isPreview; }
    bool InConstruction() const override { return constructing_; }
    void Destroyed(bool spawnEffDestroyed = true) override;
    bool IsTurret() const override { return towerType == _TowerType::Turret; }
    bool IsAOE() const override { return towerType == _TowerType::AOE; }
    bool IsSupport() const override { return towerType == _TowerType::Support; }
    bool IsResource() const override { return towerType == _TowerType::Resource; }
    bool IsMine() const override { return towerType == _TowerType::Mine; }
    _TargetGroup GetTargetGroup() const override { return targetGroup; }

    /// Runs one frame after the tower's start.
    void Init();
    void SetBuildPoint(BuildPlatform* platform, int ID);
    void Build(bool isUpgrade = false);
    /// Pays, but leaves it to the caller to check that the player can.
    void Upgrade(int upgradeIdx = 0);
    void Sell();
    /// 0..1, rising while it is built and falling while it is sold.
    float GetConstructionStatus() const;
    float GetBuildDuration(int lvl) const;
    float GetSellDuration(int lvl) const;

    /// A level below 0 means the current one.
    std::vector<float> GetCost(int lvl = -1) const;
    std::vector<float> GetSellValue() const;
    /// 0 for a next level, 1 for replacement towers, -1 for none.
    int GetUpgradeType() const;
    int GetUpgradeOptionCount() const;
    UnitTower* GetUpgradeTower(int idx) const;
    /// Empty when there is no such option.
    std::vector<float> GetUpgradeCost(int upgradeIdx = 0) const;
    bool ReadyForUpgrade(int idx = 0) const;

    // Support links are made when a tower joins the level and broken when it leaves, and at no other time.
    static void NewTower(UnitTower* tower);
    static void RemoveTower(UnitTower* tower);
    void SupportBuffTower(UnitTower* tower);
    void SupportUnbuffTower(UnitTower* tower, bool removeFromList = true);

    void FireMiscEffect();

private:
    bool HasNextLevel() const { return level + 1 < static_cast<int>(statsList.size()); }
    Routine InitNextFrame();
    void StartConstruction(_ConstructState state, float duration);
    void AdvanceConstruction();
    void FinishUpgrade();
    void ReplaceWith(UnitTower& replacement);
    void LeaveGrid(bool updatePath);

    void Work();
    void Harvest();
    void Pulse();
    void Detonate();
    Routine ShowFiring();

    bool constructing_ = true;  ///< also through the one step that a construction of no duration takes
};

}  // namespace Garvek
