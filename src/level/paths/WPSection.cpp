/*
 * Holds one waypoint's part of a path and, for a build platform, the node routes across it. The
 * constructors resolve entry and exit positions to node ids once, and later searches start from
 * those ids. UpdatePlatformPath refreshes the stored routes and passes the result on to the parent
 * path and its next paths. The CheckForNode pair and CanEscape instead try out a tower on a node
 * without changing stored routes. On a branch, the exit ids, the routes and the parent's next
 * paths share one index.
 */
#include "level/paths/WPSection.h"

#include "combat/units/UnitCreep.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/paths/Path.h"

namespace Garvek {
namespace {

// Projects the point onto the step: for a step from x = 0 to x = 2 and a point at x = 1, z = 3,
// the factor is 2 / 4 = 0.5 and the distance 3. A step of no length is handled first, as it would
// divide by zero.
float DistanceToStep(Vec3 point, Vec3 from, Vec3 to) {
    if (Coincide(from, to)) return Distance(point, from);
    return Distance(point, Lerp(from, to, glm::dot(point - from, to - from) / SquaredLength(to - from)));
}

bool Touches(const std::vector<Vec3>& route, Vec3 towerPos) {
    const float gridSize = TowerManager::GetGridSize();
    const bool cutsCorners = AStar::EnableDiagonal() || AStar::EnableSmoothing();
    const float cornerReach = gridSize * (AStar::EnableFreeSmoothing() ? 1.75f : 1.15f);
    for (std::size_t i = 0; i < route.size(); ++i) {
        // The last point is paired with itself, so a route of a single point is tested too.
        const Vec3 from = route[i], to = route[std::min(i + 1, route.size() - 1)];
        // The whole step counts, because a freely smoothed route has its points between the nodes.
        if (DistanceToStep(towerPos, from, to) < gridSize / 2) return true;
        // Only a step that changes both x and z cuts a corner, and the reach is measured from its
        // start. With a grid size of 1 that is 1.15, or 1.75 with free smoothing.
        if (cutsCorners && from.x != to.x && from.z != to.z && Distance(towerPos, from) < cornerReach) return true;
    }
    return false;
}

}  // namespace

WPSection::WPSection(int i, Path& path, SceneObject& waypoint)
    : parentPath(&path), index(i), wpT(&waypoint), wpList{waypoint.transform().position()} {}

WPSection::WPSection(int i, Path& path, BuildPlatform& p, Vec3 entryP)
    : parentPath(&path), index(i), wpT(&p.object()), isPlatform(true), platform(&p) {
    p.walkable = true;
    entryNodeID = NearestWalkableID(entryP);
}

WPSection::WPSection(int i, Path& path, BuildPlatform& p, Vec3 entryP, Vec3 exitP) : WPSection(i, path, p, entryP) {
    exitNodeID = NearestWalkableID(exitP);
    wpList = p.searchPath(entryNodeID, exitNodeID);
    wpListBypass = {GetEntryPoint(), GetExitPoint()};
}

// `exitPList` must not be empty, because the nearest exit is picked from it. `exitNodeID` stays -1
// and `wpList` stays empty on a branch.
WPSection::WPSection(int i, Path& path, BuildPlatform& p, Vec3 entryP, const std::vector<Vec3>& exitPList)
    : WPSection(i, path, p, entryP) {
    branch = true;
    for (Vec3 exitP : exitPList) {
        exitNodeIDList.push_back(NearestWalkableID(exitP));
        wpListList.push_back(p.searchPath(entryNodeID, exitNodeIDList.back()));
    }
    const Vec3 entry = GetEntryPoint();
    const int nearest =
        std::ranges::min(exitNodeIDList, {}, [&](int id) { return Distance(entry, p.GetNode(id).pos); });
    wpListBypass = {entry, p.GetNode(nearest).pos};
}

int WPSection::NearestWalkableID(Vec3 point) const {
    const NodeTD* node = platform->GetNearestNode(point, SearchMode::Walkable);
    return node ? node->ID : 0;
}

// A single exit ignores the index. On a branch, an index outside the list gives -1, which callers
// test before they ask for a node.
int WPSection::ExitID(int nextPathIdx) const {
    if (!branch) return exitNodeID;
    return nextPathIdx >= 0 && nextPathIdx < std::ssize(exitNodeIDList) ? exitNodeIDList[nextPathIdx] : -1;
}

Vec3 WPSection::GetEntryPoint() const {
    return isPlatform ? platform->GetNode(entryNodeID).pos : wpT->transform().position();
}

Vec3 WPSection::GetExitPoint(int i) const {
    const int exit = ExitID(i);
    return exit >= 0 ? platform->GetNode(exit).pos : GetEntryPoint();
}

const std::vector<Vec3>& WPSection::GetWaypointList(int nextPathIdx, bool bypass) {
    // The waypoint's object may have moved since the last call, so its position is read afresh.
    if (!isPlatform) wpList.front() = GetEntryPoint();
    if (isPlatform && bypass) return wpListBypass;
    return branch && ExitID(nextPathIdx) >= 0 ? wpListList[nextPathIdx] : wpList;
}

// Looks only near the points the creep is walking to and coming from, which ties the start of a
// search to its current step. The nearer of the two nodes wins, and a tie goes to the one ahead.
int WPSection::GetUnitNearestNodeID(const UnitCreep* unit) const {
    const NodeTD& ahead = platform->GetNode(NearestWalkableID(unit->targetPos));
    const NodeTD& behind = platform->GetNode(NearestWalkableID(unit->lastTargetPos));
    return Distance(unit->GetPos(), behind.pos) < Distance(unit->GetPos(), ahead.pos) ? behind.ID : ahead.ID;
}

std::vector<Vec3> WPSection::GetPathForUnit(const UnitCreep* unit, bool toExit, int blockIdx) const {
    // For a plain point both ids are -1, so the platform is never touched.
    const int goal = toExit ? ExitID(parentPath->nextShortestIdx) : entryNodeID;
    return goal >= 0 ? platform->searchPath(GetUnitNearestNodeID(unit), goal, blockIdx) : std::vector<Vec3>();
}

// The routes are renewed first, since IsPassable judges by them, and the parent's distance is
// updated last, when all block marks are set. A next path is told only about its own route, so one
// exit may close while the section stays passable.
void WPSection::UpdatePlatformPath() {
    if (!branch) wpList = platform->searchPath(entryNodeID, exitNodeID);
    for (std::size_t r = 0; r < wpListList.size(); ++r) {
        wpListList[r] = platform->searchPath(entryNodeID, exitNodeIDList[r]);
        if (wpListList[r].empty())
            parentPath->nextPath[r]->AddBlockedEntry(parentPath);
        else
            parentPath->nextPath[r]->RemoveBlockedEntry(parentPath);
    }
    if (IsPassable())
        parentPath->RemoveBlockSec(index);
    else
        parentPath->AddBlockSec(index);
    parentPath->UpdateDistance();
}

bool WPSection::IsPassable() const {
    return !wpList.empty() || std::ranges::any_of(wpListList, [](const auto& route) { return !route.empty(); });
}

bool WPSection::IsTouchedBy(Vec3 towerPos) const {
    const auto touched = [&](const std::vector<Vec3>& route) { return Touches(route, towerPos); };
    return touched(wpList) || std::ranges::any_of(wpListList, touched);
}

// The entry and exit nodes themselves can never be built on. On a branch it is enough that one
// exit stays reachable whose next path still has a valid destination.
bool WPSection::CheckForNode(int nodeIdx) const {
    const auto staysOpen = [&](int exit) {
        return nodeIdx != entryNodeID && nodeIdx != exit &&
               !platform->searchPath(entryNodeID, exit, nodeIdx, false).empty();
    };
    if (!branch) return staysOpen(exitNodeID);
    for (std::size_t r = 0; r < exitNodeIDList.size(); ++r)
        if (parentPath->nextPath[r]->hasValidDestination && staysOpen(exitNodeIDList[r])) return true;
    return false;
}

bool WPSection::CheckForNodeAlt(int nodeIdx, const std::vector<Path*>& ignoreList) const {
    if (!Path::HasAlternatePath(parentPath, ignoreList)) return false;
    if (!parentPath->IsBlocked()) return true;

    const auto [first, last] = std::ranges::minmax(parentPath->blockedSec);
    // With sections 2 and 7 blocked, section 4 already lies in a stretch that is shut at both
    // ends.
    if (first < index && index < last) return true;
    // Takes the blocked section on the near side of this one: with 2 and 5 blocked, that is 5 for
    // section 7 and 2 for section 1.
    const int blockedSection = index >= last ? last : first;
    return std::ranges::all_of(parentPath->creepOnPath,
                               [&](const UnitCreep* creep) { return CanEscape(creep, blockedSection, nodeIdx); });
}

// With this section shut as well as `blockedSection`, a creep must be able to walk out of the stretch between them.
bool WPSection::CanEscape(const UnitCreep* unit, int blockedSection, int nodeIdx) const {
    const int at = unit->wpIdx;
    if (index == blockedSection) return at != index || HasExitPath(unit, nodeIdx);

    // With section 2 blocked and this one being 5, a creep on 5 must reach its exit, one on 2 must
    // get back to its entry, and those on 3 or 4 are trapped. Creeps on 1 or 6 are outside the
    // stretch.
    const bool blockedBehind = blockedSection < index;
    if (at == index) return !GetPathForUnit(unit, blockedBehind, nodeIdx).empty();
    if (at == blockedSection) return !parentPath->GetWpSec(at).GetPathForUnit(unit, !blockedBehind).empty();
    return at < std::min(index, blockedSection) || at > std::max(index, blockedSection);
}

bool WPSection::HasExitPath(const UnitCreep* unit, int blockIdx) const {
    return branch || !GetPathForUnit(unit, false, blockIdx).empty() || !GetPathForUnit(unit, true, blockIdx).empty();
}

}  // namespace Garvek
