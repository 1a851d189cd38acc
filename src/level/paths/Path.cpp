/*
 * Builds the network of paths and keeps each branch pointed at the shortest open way to an end.
 * Init prepares the sections and back links, then collects the complete routes.
 * GetNextShortestPath compares those routes by RemainingLength, and UpdateDistToEndOnAllPath
 * stores the choice in nextShortestIdx, so a newly blocked section or entry alters the stored
 * choices only when that update runs again. When a tower changes a platform, UpdatePlatformPath
 * plans the sections on it anew and sends creeps another way or back.
 */
#include "level/paths/Path.h"

#include "combat/units/UnitCreep.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"

namespace Garvek {
namespace {

constexpr float maxOffsetInCells = 0.45f;

template <class List>
int IndexOf(const List& paths, const Path* path) {
    const auto found = std::find(paths.begin(), paths.end(), path);
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

void AddLength(float& sum, const std::vector<Vec3>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) sum += Distance(points[i - 1], points[i]);
}

// An exit's number is the index of the next path in `nextPath`. Without a branching end, or at the
// end of the route, it is 0.
int ExitToward(const Path::Route& route, std::size_t k) {
    return route[k]->HasBranchingPlatformEnd() && k + 1 < route.size() ? IndexOf(route[k]->nextPath, route[k + 1]) : 0;
}

/// What a branch compares: the length of a route beyond its path `from`. Infinite where a walker cannot pass.
float RemainingLength(const Path::Route& route, std::size_t from, bool bypass) {
    float sum = 0;
    for (std::size_t k = from; k + 1 < route.size(); ++k) {
        Path &current = *route[k], &next = *route[k + 1];
        // Only the paths after `from` are tested, so a path that is itself blocked can still have
        // a way on.
        if (!bypass && (next.IsBlocked() || next.IsEntryBlocked(&current))) return infinity;
        const int exit = ExitToward(route, k);
        if (current.HasBranchingPlatformEnd()) sum += current.GetDistance(false, exit, bypass);
        sum += Distance(current._GetLastWP(exit), next.GetFirstWP());
        sum += next.GetDistance(false, ExitToward(route, k + 1), bypass);
    }
    return sum;
}

}  // namespace

void Path::Describe(Fields<Path>& fields) {
    fields.Add("waypointTList", &Path::waypointTList)
        .Required()
        .Add("nextPath", &Path::nextPath)
        .Add("loop", &Path::loop)
        .Add("warpToStart", &Path::warpToStart)
        .Add("dynamicOffset", &Path::dynamicOffset);
}

void Path::Init() {
    AStar::FindSettings();
    const std::vector<Path*> paths = Scene::FindComponents<Path>();
    individualPathList->assign(paths.begin(), paths.end());
    completePathList->clear();

    // Each pass needs the one before it finished on every path.
    for (Path* path : paths) path->DropMissingEntries();
    for (Path* path : paths) path->Prepare();
    // IsStart reads `prevPath`, which is filled in by the paths before it, so no start is known
    // until each path has been prepared.
    for (Path* path : paths)
        if (path->IsStart()) path->SetupLinkRecursively({});
    // The choice at a branch is made among the complete routes, so they must all be listed by now.
    UpdateDistToEndOnAllPath();
    if (AStar::EnableFlyingBypass()) UpdateBypassRouteOnAllPath();
}

// A looping path loses all its next paths. One without waypoints gets its own object, so
// GetFirstWP has a front element to read.
void Path::DropMissingEntries() {
    std::erase_if(nextPath, [&](const Path* next) {
        return loop || !next || next == this || !next->object().activeInHierarchy();
    });
    std::erase(waypointTList, nullptr);
    if (waypointTList.empty()) waypointTList.push_back(&object());
}

void Path::Prepare() {
    // On a grid of 2 the offset is held to 0.9, which keeps a creep within its cell.
    dynamicOffset = std::min(dynamicOffset, TowerManager::GetGridSize() * maxOffsetInCells);
    for (Path* next : nextPath) {
        // Both lists grow together, so an index into `prevPath` also fits `blockedEntryPoint`.
        // Links and sections are appended, so this must run once for each path.
        next->prevPath.push_back(this);
        next->blockedEntryPoint.push_back(false);
    }
    for (int i = 0; i < std::ssize(waypointTList); ++i) wpSecList.push_back(MakeSection(i));
    UpdateDistance(false);
    UpdateDistance(true);
}

WPSection Path::MakeSection(int idx) {
    BuildPlatform* platform = waypointTList[idx]->GetComponent<BuildPlatform>();
    const bool last = idx + 1 == std::ssize(waypointTList);
    // A platform is crossed only when there is a point to come from and one to go to. The first
    // waypoint lacks the former and the last of an ending path the latter, so they become plain
    // points.
    if (!platform || !platform->formatted || idx == 0 || (last && IsEnd())) return {idx, *this, *waypointTList[idx]};

    platform->AddPath(this);
    const Vec3 before = waypointTList[idx - 1]->transform().position();
    if (!last) return {idx, *this, *platform, before, waypointTList[idx + 1]->transform().position()};
    // The exits follow the order of `nextPath`, which lets one index name both the exit and the
    // path it leads to.
    std::vector<Vec3> exits;
    for (const Path* next : nextPath) exits.push_back(next->GetFirstWP());
    return {idx, *this, *platform, before, exits};
}

// `chain` is a copy, so each branch extends its own: A to B or C, and both to D, gives A-B-D and
// A-C-D. Links that can be reached from a start must not form a ring, as nothing here would end
// the recursion.
void Path::SetupLinkRecursively(Route chain) {
    chain.push_back(this);
    if (IsEnd()) completePathList->push_back(chain);
    for (Path* next : nextPath) next->SetupLinkRecursively(chain);
}

std::vector<Ref<Path>> Path::GetAllStartingPath() {
    std::vector<Ref<Path>> starts;
    for (const Route& route : *completePathList) starts.push_back(route.front());
    return starts;
}

Path* Path::GetNextShortestPath(const Path* path, bool bypass) {
    Path* best = nullptr;
    float least = infinity;
    for (const Route& route : *completePathList) {
        const int at = IndexOf(route, path);
        if (at < 0 || at + 1 == std::ssize(route)) continue;
        // Infinity is never less than `least`, so closed routes are passed over and the result is
        // null when all are closed. Of equal lengths the first listed route wins.
        if (const float length = RemainingLength(route, at, bypass); length < least) {
            least = length;
            best = route[at + 1];
        }
    }
    return best;
}

// `ignoreList` applies to the paths further on, not to `path` itself. Blocked entries are not
// looked at here.
bool Path::HasValidDestination(const Path* path, const std::vector<Path*>& ignoreList) {
    const auto leadsOn = [&](const Path* next) {
        return IndexOf(ignoreList, next) < 0 && HasValidDestination(next, ignoreList);
    };
    return !path->IsBlocked() && (path->IsEnd() || std::ranges::any_of(path->nextPath, leadsOn));
}

// Looks upstream for a fork. If A leads to B and C, then C is the other way for B, provided its
// entry from A is open and it reaches an end. If A has no such path, the paths before A are asked;
// a starting path has none, which gives false.
bool Path::HasAlternatePath(const Path* path, const std::vector<Path*>& ignoreList) {
    return std::ranges::any_of(path->prevPath, [&](const Path* previous) {
        const auto isOtherWay = [&](const Path* next) {
            return next != path && IndexOf(ignoreList, next) < 0 && next->hasValidDestination &&
                   !next->IsEntryBlocked(previous) && HasValidDestination(next, ignoreList);
        };
        return std::ranges::any_of(previous->nextPath, isOtherWay) || HasAlternatePath(previous, ignoreList);
    });
}

void Path::UpdateDistToEndOnAllPath() {
    for (Path* path : *individualPathList) {
        // A path with a single next path keeps index 0, even while that next path is blocked.
        if (path->nextPath.size() <= 1) continue;
        const int shortest = IndexOf(path->nextPath, GetNextShortestPath(path, false));
        // Creeps are sent another way only when the choice has changed.
        if (std::exchange(path->nextShortestIdx, shortest) != shortest) path->UpdateCreepPathInBranchingPlatformEnd();
    }
    // Apart, because a distance reads the flags of the paths further on.
    for (Path* path : *individualPathList) path->hasValidDestination = HasValidDestination(path);
    for (Path* path : *individualPathList) path->GetDistanceToEnd(true);
}

void Path::UpdateBypassRouteOnAllPath() {
    for (Path* path : *individualPathList)
        if (path->nextPath.size() > 1)
            path->nextShortestIdxBypass = IndexOf(path->nextPath, GetNextShortestPath(path, true));
}

Path* Path::NextPathAt(int idx) const { return idx >= 0 && idx < std::ssize(nextPath) ? nextPath[idx] : nullptr; }

const std::vector<Vec3>& Path::GetWP(int idx, bool bypass) {
    // A reference is returned, so the empty result must outlive the call.
    static const std::vector<Vec3> none;
    return idx >= 0 && idx < GetWPCount() ? wpSecList[idx].GetWaypointList(nextShortestIdx, bypass) : none;
}

std::vector<Vec3> Path::GetAllWaypointList() {
    std::vector<Vec3> points;
    for (const WPSection& section : wpSecList) {
        points.push_back(section.GetEntryPoint());
        if (section.isPlatform) std::ranges::copy(GetWP(section.index), std::back_inserter(points));
    }
    return points;
}

// Reads the waypoint and not the section, because MakeSection asks this of next paths whose
// sections may not have been made yet.
Vec3 Path::GetFirstWP() const { return waypointTList.front()->transform().position(); }

Vec3 Path::_GetLastWP(int idx) const { return wpSecList.back().GetExitPoint(idx); }

float Path::GetDistance(bool recalculate, int nextPathIdx, bool bypass) {
    if (recalculate) UpdateDistance(bypass);
    if (bypass) return cachedDistanceBypass;
    if (!HasBranchingPlatformEnd()) return cachedDistance;
    // A negative index stands for the way now chosen. If that is -1 too, no way is open and the
    // distance is infinite.
    const int exit = nextPathIdx < 0 ? nextShortestIdx : nextPathIdx;
    return NextPathAt(exit) ? cachedDistList[exit] : infinity;
}

void Path::UpdateDistance(bool bypass) {
    float& sum = bypass ? cachedDistanceBypass : cachedDistance;
    sum = 0;
    for (std::size_t k = 1; k < wpSecList.size(); ++k) {
        sum += Distance(wpSecList[k - 1].GetExitPoint(), wpSecList[k].GetEntryPoint());
        if (!bypass) AddLength(sum, wpSecList[k].wpList);
    }
    if (bypass) return;
    cachedDistList.clear();
    // Each route starts from the shared sum: with 10 up to here and routes of 4 and 6, the list
    // holds 14 and 16.
    for (const std::vector<Vec3>& route : wpSecList.back().wpListList)
        AddLength(cachedDistList.emplace_back(sum), route);
}

// `dist` is the length gathered on the way here. A path of 10, a gap of 2 and a last path of 5
// pass on 12 and return 17.
float Path::CalculateDistToEnd(float dist) {
    if (!hasValidDestination) return infinity;
    const float own = GetDistance(false, 0);
    if (IsEnd()) return own + dist;
    Path* next = GetNextShortestPath();
    return next ? next->CalculateDistToEnd(dist + own + Distance(_GetLastWP(0), next->GetFirstWP())) : infinity;
}

bool Path::IsSecBlocked(int idx) const { return std::ranges::count(blockedSec, idx) > 0; }

void Path::AddBlockSec(int idx) {
    if (!IsSecBlocked(idx)) blockedSec.push_back(idx);
}

// A path that does not lead here counts as not blocked, and SetEntryBlocked ignores it.
bool Path::IsEntryBlocked(const Path* prevP) const {
    const int at = IndexOf(prevPath, prevP);
    return at >= 0 && blockedEntryPoint[at];
}

void Path::SetEntryBlocked(const Path* prevP, bool blocked) {
    if (const int at = IndexOf(prevPath, prevP); at >= 0) blockedEntryPoint[at] = blocked;
}

void Path::OnCreepEnter(UnitCreep* unit) { creepOnPath.push_back(unit); }

void Path::OnCreepExit(UnitCreep* unit) {
    const auto found = std::find(creepOnPath.begin(), creepOnPath.end(), unit);
    // Removes a single entry, so each enter needs its own exit.
    if (found != creepOnPath.end()) creepOnPath.erase(found);
}

void Path::UpdatePlatformPath(const BuildPlatform* platform, std::optional<Vec3> towerPos) {
    for (WPSection& section : wpSecList) {
        if (section.platform != platform || (towerPos && !section.IsTouchedBy(*towerPos))) continue;
        // Planned first, because the creeps must choose by the new state of the section.
        section.UpdatePlatformPath();
        if (section.IsPassable())
            RerouteCreepsIn(section.index);
        else
            TurnBackCreepsBefore(section);
    }
}

void Path::UpdateCreepPathInBranchingPlatformEnd() {
    if (HasBranchingPlatformEnd()) RerouteCreepsIn(GetWPCount() - 1);
}

// Walks the list itself, so ForceAltPath must not add or remove creeps on this path.
void Path::RerouteCreepsIn(int sectionIdx) {
    for (UnitCreep* creep : creepOnPath)
        if (creep->wpIdx == sectionIdx) creep->ForceAltPath();
}

void Path::TurnBackCreepsBefore(const WPSection& section) {
    // Collected first, because a creep that turns back may leave this path.
    std::vector<UnitCreep*> cutOff;
    // With section 3 cut off, a creep at index 5 is past it and walks on. One at index 0 turns
    // back at once, and one at index 2 only if the section has no path for it.
    for (UnitCreep* creep : creepOnPath)
        if (creep->wpIdx <= section.index && (creep->wpIdx == 0 || section.GetPathForUnit(creep, true).empty()))
            cutOff.push_back(creep);
    for (UnitCreep* creep : cutOff) creep->Reverse();
}

// Only sections on `platform` have a say, so a path that does not cross it returns true.
bool Path::CheckForNode(const BuildPlatform* platform, int nodeIdx) const {
    return std::ranges::all_of(wpSecList, [&](const WPSection& section) {
        return section.platform != platform || section.CheckForNode(nodeIdx);
    });
}

bool Path::CheckForNodeAltPath(const BuildPlatform* platform, int nodeIdx, const std::vector<Path*>& ignoreList) const {
    return std::ranges::all_of(wpSecList, [&](const WPSection& section) {
        return section.platform != platform || section.CheckForNodeAlt(nodeIdx, ignoreList);
    });
}

}  // namespace Garvek
