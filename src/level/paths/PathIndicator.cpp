/*
 * Draws a line of waypoints from a starting path along the shortest chain of following paths. The
 * points are replaced as a whole by a routine that runs at the start and again on each new-tower
 * event, while the texture offset is moved every frame, independently of the points.
 */
#include "level/paths/PathIndicator.h"

#include "engine/render/LineRenderer.h"
#include "level/paths/Path.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

std::vector<Vec3> ShortestRouteFrom(Path* start) {
    std::vector<Vec3> points;
    for (Path* path = start; path; path = path->GetNextShortestPath()) {
        std::ranges::copy(path->GetAllWaypointList(), std::back_inserter(points));
        // A looping path leads back to its own start, so the line is closed there, unless creeps
        // warp back.
        if (path->loop && !path->warpToStart) points.push_back(path->GetFirstWP());
    }
    return points;
}

}  // namespace

void PathIndicator::Describe(Fields<PathIndicator>& fields) {
    fields.Add("path", &PathIndicator::path)
        .Add("rend", &PathIndicator::rend)
        .Add("scrollSpeed", &PathIndicator::scrollSpeed);
}

void PathIndicator::OnCreate() {
    if (!rend) rend = &object().GetOrAddComponent<LineRenderer>();
}

void PathIndicator::OnEnable() {
    onNewTowerE.Subscribe(this, [this](UnitTower*) { StartRoutine(Redraw()); });
}

void PathIndicator::OnDisable() { onNewTowerE.Unsubscribe(this); }

void PathIndicator::OnStart() { StartRoutine(Redraw()); }

// At a speed of 0.5 the offset reaches -1, one whole texture width, after two seconds.
void PathIndicator::OnFrame() { rend->material.textureOffset = {-Time::Now() * scrollSpeed, 0}; }

Routine PathIndicator::Redraw() {
    // The routes are re-planned one frame after a tower comes or goes.
    co_await NextFrame();
    co_await NextFrame();
    rend->points = ShortestRouteFrom(path);
    for (Vec3& point : rend->points) point.y += transform().localPosition().y;
}

}  // namespace Garvek
