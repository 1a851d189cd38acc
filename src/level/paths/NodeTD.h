#pragma once

#include <array>
#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class UnitTower;

enum class _ListStateTD { Unassigned, Open, Close };

/// One cell of a build platform.
struct NodeTD {
    struct Link {
        NodeTD* node = nullptr;
        float cost = 0;
        std::array<const NodeTD*, 2> corners{};  ///< the two cells that a diagonal step passes; else null

        bool IsDiagonallyBlocked() const { return corners[0] && (corners[0]->IsBlocked() || corners[1]->IsBlocked()); }
    };

    int ID = 0;
    Vec3 pos{0};
    std::vector<Link> neighbourNode;  ///< empty for a node that is not walkable
    bool walkable = true;
    bool blockedForTower = false;
    Ref<UnitTower> occupiedTower;

    // The state of a running search.
    _ListStateTD listState = _ListStateTD::Unassigned;
    NodeTD* parent = nullptr;
    float scoreG = 0, scoreH = 0, scoreF = 0;

    NodeTD(Vec3 position, int id) : ID(id), pos(position) {}

    Vec3 GetPos() const { return pos; }

    UnitTower* GetTower() const { return occupiedTower; }
    void SetTower(UnitTower* tower);
    void ClearTower();
    bool IsOccupied() const { return GetTower() != nullptr; }

    void SetWalkable(bool flag) { walkable = flag; }
    bool IsWalkable() const { return walkable; }
    void SetBlockedForTower(bool flag) { blockedForTower = flag; }
    bool IsBlockedForTower() const { return !walkable || blockedForTower; }
    /// Whether creeps cannot pass. They can pass a mine.
    bool IsBlocked() const { return !walkable || (towerBlocks_ && IsOccupied()); }

    /// Scores the neighbours for a search toward `target`.
    void ProcessNeighbour(Vec3 target);
    void UpdateScoreF() { scoreF = scoreG + scoreH; }

private:
    bool towerBlocks_ = false;
};

/// A platform's nodes, by `ID`. They point at each other, so a graph may be moved but not copied.
using NodeGraph = std::vector<NodeTD>;

}  // namespace Garvek
