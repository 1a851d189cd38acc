/*
 * Walks a creep along its route. A path is a row of sections; the points of the current one are
 * held in subPath, with wpIdx naming the section and subWpIdx the point being walked to. Move goes
 * toward that point, shifted by the creep's own offset, and ReachPoint then steps forward or back
 * through points, sections and whole paths. Paths left behind are stacked in prevPathList, so that
 * a reversed creep can retrace them. Over a platform the section's points can be replaced by a
 * route planned for this creep.
 */
#include "combat/units/UnitCreep.h"

#include "engine/core/Random.h"
#include "level/building/TowerManager.h"
#include "level/paths/AStar.h"
#include "level/paths/Path.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

/// A point this near counts as reached.
constexpr float arrivalDistance = 0.05f;

std::optional<Vec3> First(const std::vector<Vec3>& points) {
    return points.empty() ? std::nullopt : std::optional(points.front());
}

// Height is dropped before normalizing, so a slope neither tilts nor shortens the sideways offset
// built from this.
Vec3 LevelDirection(Vec3 from, Vec3 to) { return Normalized(Vec3(to.x - from.x, 0, to.z - from.z)); }

}  // namespace

float UnitCreep::GetPathDist() const { return path ? path->GetDistanceToEnd() : 0; }

float UnitCreep::GetMoveAngle() const { return EulerAngles(LookRotation(targetPos - lastTargetPos)).y; }

bool UnitCreep::Bypasses() const { return flying && AStar::EnableFlyingBypass(); }

Path* UnitCreep::NextPath() const {
    return Bypasses() ? path->GetNextShortestPathFlying() : path->GetNextShortestPath();
}

// The old path is left before the new one is entered, so the creep is never counted on both
// through this call. The argument must not be null, and wpIdx and subPath still describe the old
// path until the caller sets them.
void UnitCreep::EnterPath(Path* next) {
    if (path) path->OnCreepExit(this);
    path = next;
    path->OnCreepEnter(this);
}

void UnitCreep::PlaceAtStart() {
    transform().SetPosition(path->GetSpawnPoint() + pathOffsetV);
    const std::optional<Vec3> second = First(path->GetWP(1));
    if (faceTravelingDir && second) transform().LookAt(*second + pathOffsetV);
}

void UnitCreep::ChooseOffset() {
    const auto draw = [this] { return Random::Game().Range(-path->dynamicOffset, path->dynamicOffset); };
    switch (pathOffsetMode) {
        case _PathOffsetMode::AlignToPath:
            pathOffset = draw();
            // A point left from earlier would otherwise count as the start of the incoming leg.
            if (HasPoint(subWpIdx)) lastTargetPos = subPath[subWpIdx];
            return ResetPathOffset();
        case _PathOffsetMode::Simple: pathOffsetV = Vec3{draw(), 0, draw()}; return;
        case _PathOffsetMode::None: pathOffset = 0; pathOffsetV = origin;
    }
}

void UnitCreep::ResetPathOffset() {
    if (pathOffsetMode == _PathOffsetMode::AlignToPath) pathOffsetV = GetPathOffset();
}

// Averages the directions into and out of the corner, turns the result a quarter turn and scales
// it by pathOffset. Coming in along +x and leaving along +z with pathOffset 0.5, the side is
// (-0.707, 0, 0.707) and the widening 1.4142, which gives (-0.5, 0, 0.5): half a unit from both
// legs. Bends sharper than 90 degrees widen no further.
Vec3 UnitCreep::GetPathOffset() {
    lastPathOffsetV = pathOffsetV;
    if (!HasPoint(subWpIdx)) return pathOffsetV;
    const Vec3 corner = subPath[subWpIdx];
    // With no neighbouring point the incoming leg is extended straight on, so the offset stays
    // square to it.
    const Vec3 next = (reverse ? PointBehind() : PointAhead()).value_or(corner + Normalized(corner - lastTargetPos));

    const Vec3 in = LevelDirection(lastTargetPos, corner), out = LevelDirection(corner, next);
    const Vec3 along = Normalized(in + out);
    // The outer edge of a right-angled bend lies the square root of 2 times as far out.
    const float widening = 1 + 0.4142f * std::min(1.f, Angle(in, out) / 90);
    return Vec3(-along.z, 0, along.x) * pathOffset * widening;
}

// Looks for the next point in the order in which StepForward would move: this section, the next
// section, then the next path. It changes nothing on the creep. At the end of a path that does not
// loop there is no next point.
std::optional<Vec3> UnitCreep::PointAhead() const {
    if (HasPoint(subWpIdx + 1)) return subPath[subWpIdx + 1];
    if (wpIdx + 1 < path->GetWPCount()) return First(path->GetWP(wpIdx + 1, Bypasses()));
    if (path->IsEnd()) return path->loop ? First(path->GetWP(0)) : std::nullopt;
    Path* next = NextPath();
    return next ? First(next->GetWP(1, Bypasses())) : std::nullopt;
}

std::optional<Vec3> UnitCreep::PointBehind() const {
    if (HasPoint(subWpIdx - 1)) return subPath[subWpIdx - 1];
    if (wpIdx >= 1) return First(path->GetWP(wpIdx - 1, Bypasses()));
    if (prevPathList.empty()) return std::nullopt;
    Path& previous = *prevPathList.back();
    const std::vector<Vec3>& points = previous.GetWP(previous.GetWPCount() - 1, Bypasses());
    return points.empty() ? std::nullopt : std::optional(points.back());
}

void UnitCreep::Move() {
    // Done before subPath is read, since ClearReverse may replace it.
    if (reverse && path->hasValidDestination) ClearReverse();
    if (subPath.empty()) {
        // Where the route and the creep are described: a level's routes are made from the level's file.
        const auto place = [](const Component& component) {
            return component.source() ? component.source().Place() : Scene::File();
        };
        return Log::Warning(
            fmt::format("no subpath? The creep \"{}\" of {} has no points to walk to on the route \"{}\" of {}",
                        object().name, place(*this), path->object().name, place(*path)));
    }
    if (!HasPoint(subWpIdx)) {
        Log::Warning("subWpIdx exceed subpath length?");
        subWpIdx = static_cast<int>(subPath.size()) - 1;
    }

    targetPos = subPath[subWpIdx] + pathOffsetV;
    const Vec3 way = targetPos - GetPos();
    const float distance = Length(way);
    if (distance < arrivalDistance) return ReachPoint();
    currentSpeed = GetSpeed();
    // The step is capped at the remaining distance, so the creep cannot overshoot and swing back:
    // at speed 4 and a step of 0.02 s it could go 0.08, but with 0.06 left it goes 0.06. The
    // arrival test above also keeps the division away from zero.
    transform().Translate(way / distance * std::min(currentSpeed * Time::Delta(), distance));
    AnimPlayMove(currentSpeed);
}

void UnitCreep::ReachPoint() {
    const bool atLastPoint = !reverse && !HasPoint(subWpIdx + 1) && wpIdx + 1 >= path->GetWPCount();
    // Saved before stepping, which changes subWpIdx and perhaps subPath; ResetPathOffset then
    // needs it as the start of the new leg.
    lastTargetPos = subPath[subWpIdx];
    if (atLastPoint && path->IsEnd()) return ReachDestination();

    // With no way to go, it stays on its point and tries again in the next step.
    const bool goesOn = reverse ? StepBack() : StepForward();
    if (goesOn) ResetPathOffset();
    AnimPlayMove(goesOn ? currentSpeed : 0);
}

// Returns false, with nothing changed, only when the next section would lie on another path and
// there is none.
bool UnitCreep::StepForward() {
    if (HasPoint(subWpIdx + 1)) {
        ++subWpIdx;
        return true;
    }
    // The section stays the same here: a fresh route over the platform starts from its first
    // point, and wpIdx moves on only once a route ends at the exit.
    if (EndsInsideMaze() && FollowRouteOverPlatform()) return true;
    if (wpIdx + 1 < path->GetWPCount()) {
        ++wpIdx;
    } else {
        Path* next = NextPath();
        if (!next) return false;
        // Must come before EnterPath, which overwrites path.
        prevPathList.push_back(path);
        EnterPath(next);
        wpIdx = 0;
    }
    subWpIdx = 0;
    if (!path->GetWP(wpIdx).empty()) subPath = path->GetWP(wpIdx, Bypasses());
    return true;
}

// The mirror of StepForward: indices count down, and running out of sections takes the latest path
// off prevPathList. It returns false at the start of the first path, where there is nothing
// further back.
bool UnitCreep::StepBack() {
    if (subWpIdx > 0) {
        --subWpIdx;
        return true;
    }
    if (EndsInsideMaze() && FollowRouteOverPlatform()) return true;
    if (wpIdx > 0) {
        --wpIdx;
    } else {
        if (prevPathList.empty()) return false;
        EnterPath(prevPathList.back());
        prevPathList.pop_back();
        wpIdx = path->GetWPCount() - 1;
    }
    EnterSectionFromBehind();
    return true;
}

void UnitCreep::EnterSectionFromBehind() {
    if (path->GetWpSec(wpIdx).branch && FollowRouteOverPlatform()) return;
    subPath = path->GetWP(wpIdx, Bypasses());
    // A platform that was shut behind it is crossed straight, or the creep would hold up the level for good.
    if (subPath.empty()) subPath = path->GetWP(wpIdx, true);
    subWpIdx = static_cast<int>(subPath.size()) - 1;
}

// A route that was planned from inside the platform, or toward another exit, would leave it through the towers.
bool UnitCreep::EndsInsideMaze() const {
    // wpIdx is -1 at the start of a new lap, when there is no section to look up.
    if (wpIdx < 0 || subPath.empty() || Bypasses()) return false;
    const WPSection& section = path->GetWpSec(wpIdx);
    if (!section.isPlatform) return false;
    return reverse ? !Coincide(subPath.front(), section.GetEntryPoint())
                   : !Coincide(subPath.back(), section.GetExitPoint(path->nextShortestIdx));
}

// Leaves subPath untouched and returns false when no route is found. The direction is taken from
// reverse, so that flag must be right before the call.
bool UnitCreep::FollowRouteOverPlatform() {
    std::vector<Vec3> route = wpIdx < 0 ? std::vector<Vec3>() : path->GetWpSec(wpIdx).GetPathForUnit(this, !reverse);
    if (route.empty()) return false;
    subPath = std::move(route);
    // Reversed creeps count subWpIdx down, so the list is turned round to match: a route A, B, C
    // becomes C, B, A with index 2, and A is still walked to first.
    if (reverse) std::ranges::reverse(subPath);
    subWpIdx = reverse ? static_cast<int>(subPath.size()) - 1 : 0;
    return true;
}

void UnitCreep::StartNextLap() {
    // Stands before the first section, so that the increment in StepForward lands on section 0.
    wpIdx = -1;
    subWpIdx = 0;
    SpawnManager::ClearCleanWaveFlag(waveIdx);
    if (!path->warpToStart) return;
    ResetPathOffset();
    PlaceAtStart();
    subPath = path->GetWP(0, Bypasses());
}

void UnitCreep::Reverse() {
    if (Bypasses()) return;  // no tower is in its way
    reverse = true;
    if (HasPoint(subWpIdx)) lastTargetPos = subPath[subWpIdx];
    // The sideways direction flips with the direction of travel, so the sign flips too and the
    // creep keeps to its side. With 0.5 along +x it walks at z +0.5; turned back along -x, -0.5
    // still gives z +0.5.
    pathOffset = -pathOffset;
    StepBack();
}

void UnitCreep::ClearReverse() {
    reverse = false;
    if (!Bypasses()) FollowRouteOverPlatform();
    ResetPathOffset();
}

void UnitCreep::ForceAltPath() {
    // Read first, because FollowRouteOverPlatform resets subWpIdx.
    const bool wasUnderWay = subWpIdx > 1;
    if (Bypasses() || !FollowRouteOverPlatform() || reverse) return;
    // A creep already within one grid cell of the second point skips the first, rather than
    // turning back to it.
    if (wasUnderWay && HasPoint(1) && Distance(GetPos(), subPath[1]) <= TowerManager::GetGridSize()) subWpIdx = 1;
}

}  // namespace Garvek
