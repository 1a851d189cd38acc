/*
 * Tracks the tower on a cell and does the scoring step of a search, setting the parents that the
 * finished route is read from.
 */
#include "level/paths/NodeTD.h"

#include "combat/units/UnitTower.h"
#include "level/building/TowerManager.h"

namespace Garvek {

void NodeTD::SetTower(UnitTower* tower) {
    if (IsOccupied()) Log::Warning("Node has been occupied!");
    occupiedTower = tower;
    towerBlocks_ = tower && !tower->IsMine();
}

void NodeTD::ClearTower() {
    occupiedTower = nullptr;
    towerBlocks_ = false;
}

void NodeTD::ProcessNeighbour(Vec3 target) {
    for (const Link& link : neighbourNode) {
        NodeTD& next = *link.node;
        if (next.listState == _ListStateTD::Close || next.IsBlocked()) continue;
        const float extra = link.IsDiagonallyBlocked() ? TowerManager::GetGridSize() * 2 : 0;
        const float viaHere = extra + scoreG + link.cost;
        // An Unassigned node may still hold scores from an earlier search, so they are replaced
        // without a comparison; an open node changes only for a shorter way.
        if (next.listState == _ListStateTD::Unassigned)
            next.scoreH = extra + Distance(next.pos, target);
        else if (viaHere >= next.scoreG)
            continue;
        next.parent = this;
        next.scoreG = viaHere;
        next.UpdateScoreF();
    }
}

}  // namespace Garvek
