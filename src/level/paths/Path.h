#pragma once

#include <optional>
#include <vector>

#include "level/Prelude.h"
#include "level/paths/WPSection.h"

namespace Garvek {

/// Waypoints in walking order. Paths link up into the level's network, and at a branch creeps take the shortest way.
class Path : public Component {
public:
    using Route = std::vector<Ref<Path>>;

    static inline RunState<std::vector<Ref<Path>>> individualPathList{};
    /// Every chain from a starting path to one that ends, depth first.
    static inline RunState<std::vector<Route>> completePathList{};

    std::vector<Ref<SceneObject>> waypointTList;
    std::vector<Ref<Path>> nextPath;
    bool loop = false;
    bool warpToStart = false;
    float dynamicOffset = 0;  ///< how far to the side a creep may walk

    std::vector<WPSection> wpSecList;
    std::vector<Ref<Path>> prevPath;
    std::vector<bool> blockedEntryPoint;  ///< one for each of `prevPath`
    std::vector<int> blockedSec;
    bool hasValidDestination = true;
    float cachedDistance = 0, cachedDistanceBypass = 0, cachedDistToEnd = 0;
    std::vector<float> cachedDistList;  ///< over a branching platform, toward each next path
    int nextShortestIdx = 0;            ///< -1 while no way is open
    int nextShortestIdxBypass = 0;
    std::vector<Ref<UnitCreep>> creepOnPath;

    static void Describe(Fields<Path>& fields);

    /// Builds the network; the platforms must have their nodes.
    static void Init();
    static const std::vector<Route>& GetCompletePathList() { return *completePathList; }
    /// A starting path is listed once for each of its routes.
    static std::vector<Ref<Path>> GetAllStartingPath();
    static Path* GetNextShortestPath(const Path* path, bool bypass);
    static bool HasValidDestination(const Path* path, const std::vector<Path*>& ignoreList = {});
    static bool HasAlternatePath(const Path* path, const std::vector<Path*>& ignoreList = {});
    static void UpdateDistToEndOnAllPath();
    static void UpdateBypassRouteOnAllPath();

    /// Null while no way is open, and at the end of a route.
    Path* GetNextShortestPath() const { return NextPathAt(nextShortestIdx); }
    Path* GetNextShortestPathFlying() const { return NextPathAt(nextShortestIdxBypass); }

    WPSection& GetWpSec(int idx) { return wpSecList[idx]; }
    int GetWPCount() const { return static_cast<int>(wpSecList.size()); }
    /// Empty for an index that no section has, and for a platform that cannot be crossed. Copy it to keep it.
    const std::vector<Vec3>& GetWP(int idx, bool bypass = false);
    std::vector<Vec3> GetAllWaypointList();
    Vec3 GetSpawnPoint() const { return wpSecList.front().GetEntryPoint(); }
    Vec3 GetFirstWP() const;
    Vec3 _GetLastWP(int idx = 0) const;

    bool IsStart() const { return prevPath.empty(); }
    bool IsEnd() const { return loop || nextPath.empty(); }
    bool HasBranchingPlatformEnd() const { return !wpSecList.empty() && wpSecList.back().branch; }

    float GetDistance(bool recalculate = false, int nextPathIdx = -1, bool bypass = false);
    float GetDistanceToEnd(bool recalculate = false) {
        return recalculate ? cachedDistToEnd = CalculateDistToEnd(0) : cachedDistToEnd;
    }
    void UpdateDistance(bool bypass = false);
    float CalculateDistToEnd(float dist);

    bool IsBlocked() const { return !blockedSec.empty(); }
    bool IsSecBlocked(int idx) const;
    void AddBlockSec(int idx);
    void RemoveBlockSec(int idx) { std::erase(blockedSec, idx); }
    bool IsEntryBlocked(const Path* prevP) const;
    void AddBlockedEntry(const Path* prevP) { SetEntryBlocked(prevP, true); }
    void RemoveBlockedEntry(const Path* prevP) { SetEntryBlocked(prevP, false); }

    void OnCreepEnter(UnitCreep* unit);
    void OnCreepExit(UnitCreep* unit);

    /// Re-plans the sections on `platform` that a new tower touches, or all of them when `towerPos` is empty.
    void UpdatePlatformPath(const BuildPlatform* platform, std::optional<Vec3> towerPos);
    void UpdateCreepPathInBranchingPlatformEnd();
    bool CheckForNode(const BuildPlatform* platform, int nodeIdx) const;
    bool CheckForNodeAltPath(const BuildPlatform* platform, int nodeIdx, const std::vector<Path*>& ignoreList) const;

private:
    void DropMissingEntries();
    void Prepare();
    WPSection MakeSection(int idx);
    void SetupLinkRecursively(Route chain);
    Path* NextPathAt(int idx) const;
    void SetEntryBlocked(const Path* prevP, bool blocked);
    void RerouteCreepsIn(int sectionIdx);
    void TurnBackCreepsBefore(const WPSection& section);
};

}  // namespace Garvek
