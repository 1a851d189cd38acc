/*
 * Answers what a build point offers, by free-form mode or by grid node. The grid constructor
 * filters the manager's towers once, so the list is a snapshot that later changes to the tower
 * counts do not reach. Position, heading and availability are instead worked out on each call.
 */
#include "level/building/SelectInfo.h"

#include "combat/units/UnitTower.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"

namespace Garvek {

SelectInfo::SelectInfo(BuildPlatform* p, int ID) : platform(p), nodeID(ID) {
    // An unavailable node keeps an empty list, so in grid mode `CanBuildTower` refuses every tower
    // there.
    if (!AvailableForBuild()) return;
    // Where the platform's `CheckForNode` fails, just mines pass the filter below.
    const bool minesOnly = PathBlocked();
    for (UnitTower* tower : TowerManager::GetBuildableList())
        if (TowerManager::CheckTowerCounterLimit(tower->prefabID, tower->limitInScene) &&
            std::ranges::count(p->unavailablePrefabIDList, tower->prefabID) == 0 && (!minesOnly || tower->IsMine()))
            buildableList.push_back(tower);
}

Vec3 SelectInfo::GetPos() const {
    return TowerManager::UseFreeFormMode() || !platform ? buildPoint : platform->GetNode(nodeID).GetPos();
}

Quat SelectInfo::GetRot() const {
    return TowerManager::UseFreeFormMode() || !platform ? noRotation : Euler(0, platform->GetHeading(), 0);
}

UnitTower* SelectInfo::GetTower() const {
    return platform && nodeID >= 0 ? platform->GetNode(nodeID).GetTower() : nullptr;
}

bool SelectInfo::AvailableForBuild() const {
    if (TowerManager::UseFreeFormMode()) return !invalidPoint;
    return platform && !platform->GetNode(nodeID).IsBlockedForTower() && !IsOccupied();
}

bool SelectInfo::PathBlocked() const { return platform && !platform->CheckForNode(nodeID); }

bool SelectInfo::CanBuildTower(int towerPID) const {
    // The answer for a free-form point carries no list, so the mode has to decide first.
    return TowerManager::UseFreeFormMode() ||
           std::ranges::any_of(buildableList, [&](const UnitTower* tower) { return tower->prefabID == towerPID; });
}

}  // namespace Garvek
