/*
 * Turns a flat quad into a grid of nodes, converts world points to cells, and keeps the creeps'
 * routes in step with the towers built on it. Format settles rotation, size and nodes before
 * anything else can use the grid. BuildTower and RemoveTower change a node at once, while the
 * routes follow a frame later.
 */
#include "level/building/BuildPlatform.h"

#include "combat/units/UnitTower.h"
#include "engine/core/Random.h"
#include "engine/render/ModelRenderer.h"
#include "level/building/TowerManager.h"
#include "level/paths/Path.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

struct Axes {
    Vec3 right, forward;
};

// Exact at the quarter turns, where noise in the nodes' positions would decide between routes of equal length.
Axes AxesAt(float heading) {
    // At heading 0, right is +x and forward is +z; at 90, right is -z and forward is +x.
    // GetHeading reads the angle back by the same convention.
    Vec2 turn(std::cos(heading * radiansPerDegree), std::sin(heading * radiansPerDegree));
    if (std::fmod(heading, 90.f) == 0) turn = glm::round(turn);
    return {{turn.x, 0, -turn.y}, {turn.y, 0, turn.x}};
}

float SnapToCell(float offset, int cells, float gridSize) {
    const float shift = cells % 2 == 0 ? gridSize / 2 : 0;  // an even count has no cell in the middle
    // With 4 cells of size 2 the centres lie at -3, -1, 1 and 3: an offset of 0.7 becomes 1.7 with
    // the shift, rounds to one cell and gives -1 + 2 = 1. The result is not limited to the
    // platform.
    return -shift + Round((offset + shift) / gridSize) * gridSize;
}

}  // namespace

void BuildPlatform::Describe(Fields<BuildPlatform>& fields) {
    fields.Add("unavailablePrefabIDList", &BuildPlatform::unavailablePrefabIDList)
        .Add("walkable", &BuildPlatform::walkable);
}

void BuildPlatform::OnCreate() { object().layer = GetLayerPlatform(); }

void BuildPlatform::OnStart() {
    uuid = NewGuid();
    TowerManager::FormatPlatform(this);
    Log::Info(uuid);
    Log::Info(object().name);
    Log::Info("--------");
}

void BuildPlatform::Format(float gridSize, bool autoAdjustTextureToGrid) {
    if (std::exchange(formatted, true)) return;
    transform().SetRotation(Euler(90, GetHeading(), 0));

    const Vec2 cells = Vec2(GetWorldScale(transform())) / gridSize;
    // Rounds to whole cells but keeps at least one: 4.9 by 0.3 with a grid of 1 becomes 5 by 1.
    size = {std::max(1, RoundToInt(cells.x)), std::max(1, RoundToInt(cells.y))};
    transform().SetLocalScale(Vec3(Vec2(size) * gridSize, 1));

    if (ModelRenderer* renderer = GetComponent<ModelRenderer>(); renderer && autoAdjustTextureToGrid) {
        renderer->material.textureOffset = Vec2(0.5f);
        renderer->material.textureScale = Vec2(GetWorldScale(transform())) / gridSize;
    }
    // Comes last because the nodes are generated from the rotation and size settled above.
    nodeGraph = AStar::GenerateNode(*this, gridSize);
}

void BuildPlatform::SingleNodePlatform() {
    nodeGraph.clear();
    nodeGraph.emplace_back(GetPos(), 0);
}

// From the sideways axis, because a quad that lies flat looks straight down, where Euler angles are at their worst.
float BuildPlatform::GetHeading() const {
    const Vec3 right = GetRot() * rightAxis;
    const float hundredths = Round(std::atan2(-right.z, right.x) * degreesPerRadian * 100);
    // Rounding to hundredths removes the noise, and negative angles are wrapped into 0 up to 360:
    // -90 becomes 270.
    return (hundredths < 0 ? hundredths + 36000 : hundredths) / 100;
}

Vec3 BuildPlatform::GetPointAt(Vec2 offset) const {
    const Axes axes = AxesAt(GetHeading());
    return GetPos() + axes.right * offset.x + axes.forward * offset.y;
}

Vec3 BuildPlatform::GetTilePos(Vec3 hitPos, float gridSize) const {
    const Axes axes = AxesAt(GetHeading());
    const Vec3 offset = hitPos - GetPos();
    return GetPointAt({SnapToCell(glm::dot(offset, axes.right), size.x, gridSize),
                       SnapToCell(glm::dot(offset, axes.forward), size.y, gridSize)});
}

std::vector<Vec3> BuildPlatform::searchPath(int entryID, int exitID, int blockIdx, bool smooth) {
    // A negative index means that no node is blocked, which the search receives as null.
    NodeTD* blocked = blockIdx >= 0 ? &nodeGraph[blockIdx] : nullptr;
    return AStar::Search(nodeGraph[entryID], nodeGraph[exitID], nodeGraph, blocked, smooth);
}

void BuildPlatform::AddPath(Path* path) { pathList.push_back(path); }

void BuildPlatform::BuildTower(int nodeIdx, UnitTower* tower, bool updatePath) {
    nodeGraph[nodeIdx].SetTower(tower);
    if (updatePath) UpdatePath(tower);
}

void BuildPlatform::RemoveTower(int nodeIdx, bool updatePath) {
    nodeGraph[nodeIdx].ClearTower();
    if (updatePath) UpdatePath(nullptr);
}

void BuildPlatform::UpdatePath(UnitTower* tower) {
    if (walkable) StartRoutine(_UpdatePath(tower));
}

Routine BuildPlatform::_UpdatePath(Ref<UnitTower> tower) {
    co_await NextFrame();  // by then the tower stands on its node
    // A tower destroyed during the wait is treated like a removed one.
    const auto towerPos = tower ? std::optional(tower->GetPos()) : std::nullopt;
    for (Path* path : pathList) path->UpdatePlatformPath(this, towerPos);
    // Waits until all paths here have their new routes, since the distances depend on them.
    Path::UpdateDistToEndOnAllPath();
}

bool BuildPlatform::CheckForNode(int nodeIdx) const {
    std::vector<Path*> cut;
    for (Path* path : pathList)
        if (!path->CheckForNode(this, nodeIdx)) cut.push_back(path);
    // Needs the complete list of cut paths, as an alternative has to be judged against all of
    // them. If no path is cut, the list is empty and the node is allowed.
    return std::ranges::all_of(cut, [&](const Path* path) { return path->CheckForNodeAltPath(this, nodeIdx, cut); });
}

}  // namespace Garvek
