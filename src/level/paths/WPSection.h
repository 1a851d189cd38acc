#pragma once

#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class BuildPlatform;
class Path;
class UnitCreep;

/// The stretch of a path that belongs to one waypoint: a plain point, or the crossing of a build platform.
struct WPSection {
    Path* parentPath = nullptr;
    int index = 0;
    Ref<SceneObject> wpT;
    bool isPlatform = false;
    Ref<BuildPlatform> platform;

    std::vector<Vec3> wpList, wpListBypass;
    int entryNodeID = -1, exitNodeID = -1;

    /// A platform at the end of a path has one exit and one route for each next path.
    bool branch = false;
    std::vector<std::vector<Vec3>> wpListList;
    std::vector<int> exitNodeIDList;

    WPSection(int i, Path& path, SceneObject& waypoint);
    WPSection(int i, Path& path, BuildPlatform& p, Vec3 entryP, Vec3 exitP);
    WPSection(int i, Path& path, BuildPlatform& p, Vec3 entryP, const std::vector<Vec3>& exitPList);

    Vec3 GetEntryPoint() const;
    Vec3 GetExitPoint(int i = 0) const;
    /// Empty when there is no route, also for a `nextPathIdx` of -1 on a branch. Re-planning changes it in place.
    const std::vector<Vec3>& GetWaypointList(int nextPathIdx, bool bypass);

    int GetUnitNearestNodeID(const UnitCreep* unit) const;
    /// The creep's route to the exit or back to the entry; empty when there is none, or this is no platform.
    std::vector<Vec3> GetPathForUnit(const UnitCreep* unit, bool toExit, int blockIdx = -1) const;

    /// Searches the routes again, and marks what is blocked.
    void UpdatePlatformPath();
    bool IsPassable() const;
    bool IsTouchedBy(Vec3 towerPos) const;

    /// Whether the platform can still be crossed with a tower on that node.
    bool CheckForNode(int nodeIdx) const;
    /// Whether the creeps can take another way once this section is shut.
    bool CheckForNodeAlt(int nodeIdx, const std::vector<Path*>& ignoreList) const;
    bool HasExitPath(const UnitCreep* unit, int blockIdx) const;

private:
    WPSection(int i, Path& path, BuildPlatform& p, Vec3 entryP);

    int NearestWalkableID(Vec3 point) const;
    int ExitID(int nextPathIdx) const;
    bool CanEscape(const UnitCreep* unit, int blockedSection, int nodeIdx) const;
};

}  // namespace Garvek
