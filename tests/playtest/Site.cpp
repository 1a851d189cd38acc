/*
 * Collects the places where a tower could go. On free-form ground it samples points around the
 * lanes and drops them onto the terrain, otherwise it takes the nodes of each platform that its
 * MazePlan leaves off the route. Survey then drops what is occupied or out of the pointer's reach,
 * so the scene has to be open.
 */
#include "playtest/Site.h"

#include <set>

#include "engine/physics/Physics.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"
#include "playtest/Forecast.h"
#include "playtest/Hands.h"
#include "playtest/MazePlan.h"

namespace Garvek {
namespace {

constexpr LayerMask terrain = MaskOf(GetLayerTerrain());
constexpr float footprint = 0.47f;  ///< a little more than a tower's, as no drop is exact

void SurveyPlatform(BuildPlatform& platform, std::vector<Site>& sites) {
    const MazePlan maze(platform);
    // Nodes on the planned route are left out, since a tower there would block the way that the
    // walls are meant to lengthen.
    for (const NodeTD& node : platform.nodeGraph)
        if (!maze.IsOnRoute(node.ID))
            sites.push_back({node.pos, &platform, node.ID, maze.IsWall(node.ID) ? maze.detourPerWall() : 0});
}

/// Every half cell along both sides of the lanes.
void SurveyOpenGround(std::vector<Site>& sites) {
    // In half cells, so 2 units to each side of a lane point.
    constexpr int reach = 4;
    // Neighbouring lane points reach the same half cells, and the set keeps each of them once.
    std::set<std::pair<int, int>> halfCells;
    for (const Lane& lane : Forecast::WholeLevel().lanes)
        for (const Vec2 point : lane.points)
            for (int x = -reach; x <= reach; ++x)
                for (int z = -reach; z <= reach; ++z)
                    halfCells.emplace(RoundToInt(point.x * 2) + x, RoundToInt(point.y * 2) + z);
    for (const auto& [x, z] : halfCells)
        if (const auto hit = Physics::Raycast({Vec3(x, 40, z) / 2.f, -upAxis}, infinity, terrain))
            sites.push_back({.position = hit->point, .platform = nullptr});
}

}  // namespace

std::vector<Site> Site::Survey() {
    std::vector<Site> sites;
    if (TowerManager::UseFreeFormMode())
        SurveyOpenGround(sites);
    else
        for (BuildPlatform* platform : Scene::FindComponents<BuildPlatform>()) SurveyPlatform(*platform, sites);
    std::erase_if(sites, [](const Site& site) { return !site.IsFree() || !Hands::PointAt(site); });
    return sites;
}

bool Site::IsFree() const {
    // The ground itself and passing creeps don't count as obstacles, but anything else within the
    // radius does.
    if (!platform) return Physics::OverlapSphere(position, footprint, ~terrain & ~MaskOf(GetLayerCreep())).empty();
    return !platform->GetNode(node).IsBlockedForTower() && !platform->GetNode(node).IsOccupied();
}

bool Site::Takes(int prefabID) const {
    // Only a platform can refuse a kind of tower. Free-form ground takes them all.
    return !platform || std::ranges::count(platform->unavailablePrefabIDList, prefabID) == 0;
}

}  // namespace Garvek
