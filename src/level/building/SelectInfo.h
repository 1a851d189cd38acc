#pragma once

#include <string>
#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class BuildPlatform;
class UnitTower;

/// The answer to a build-point query: what lies under the pointer, and what may be built there.
struct SelectInfo {
    Ref<BuildPlatform> platform;
    int nodeID = -1;
    bool invalidPoint = false;
    bool hasWorldPoint = false;  ///< an invalid answer still has the point that was hit
    std::string invalidText;
    std::vector<Ref<UnitTower>> buildableList;
    Vec3 buildPoint{0};

    explicit SelectInfo(std::string invalid) : invalidPoint(true), invalidText(std::move(invalid)) {}
    SelectInfo(std::string invalid, Vec3 p)
        : invalidPoint(true), hasWorldPoint(true), invalidText(std::move(invalid)), buildPoint(p) {}
    /// A free-form point.
    explicit SelectInfo(Vec3 p) : buildPoint(p) {}
    /// A node of the grid.
    SelectInfo(BuildPlatform* p, int ID);

    bool HasValidPoint() const { return !invalidPoint; }
    bool HasWorldPoint() const { return !invalidPoint || hasWorldPoint; }
    Vec3 GetPos() const;
    Quat GetRot() const;

    UnitTower* GetTower() const;
    bool IsOccupied() const { return GetTower() != nullptr; }
    bool AvailableForBuild() const;
    bool PathBlocked() const;
    bool CanBuildTower(int towerPID) const;
    const std::vector<Ref<UnitTower>>& GetBuildableList() const { return buildableList; }
};

}  // namespace Garvek
