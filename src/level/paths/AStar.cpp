/*
 * Lays a grid of nodes over a build platform and finds routes across it with A*. GenerateNode
 * probes each cell for colliders, then links the walkable cells to their near neighbours. Search
 * runs FindRoute, which takes nodes from OpenList and has NodeTD::ProcessNeighbour score their
 * neighbours; the chosen smoothing then thins the points, and they are reversed into walking
 * order. The search state lives in the nodes themselves, so ResetGraph must follow a search, and
 * two searches cannot share a graph at the same time.
 */
#include "level/paths/AStar.h"

#include <queue>

#include "engine/physics/Physics.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

// In cells.
constexpr float straightStep = 1.1f, diagonalStep = 1.5f;
constexpr float probeRadius = 0.45f, clearance = 0.52f;

// Towers, platforms, terrain and no-build areas leave a cell walkable; a collider on another layer
// does not. On a grid of 2 the radius is 0.9, just short of the cell's edge at 1, so a thing
// standing wholly in the next cell does not count.
void Probe(NodeTD& node, float gridSize) {
    constexpr LayerMask harmless = MaskOf(GetLayerTower(), GetLayerPlatform(), GetLayerTerrain(), GetLayerNoBuild());
    const float radius = gridSize * probeRadius;
    node.SetWalkable(Physics::OverlapSphere(node.pos, radius, ~harmless).empty());
    node.SetBlockedForTower(!Physics::OverlapSphere(node.pos, radius, MaskOf(GetLayerNoBuild())).empty());
}

// Their order decides between routes of equal length.
std::vector<int> NeighbourOffsets(int id, int width, int count) {
    // On a grid 5 wide, cell 7 in a middle row gets 1, 2, 3, 6, 8, 11, 12 and 13. At widths 1 and
    // 2 an offset can repeat, so a node may hold two links to one neighbour.
    if (id < width) return {-1, 1, width - 1, width, width + 1};
    if (id < count - width) return {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1};
    return {-1, 1, -width - 1, -width, -width + 1};
}

void LinkNeighbours(NodeTD& node, NodeGraph& graph, int width, float reach) {
    const int count = static_cast<int>(graph.size());
    for (int offset : NeighbourOffsets(node.ID, width, count)) {
        const int id = node.ID + offset;
        if (offset == 0 || id < 0 || id >= count) continue;
        const float distance = AStar::GetHorizontalDistance(node.pos, graph[id].pos);
        if (distance >= reach) continue;  // also drops an offset that wraps around the end of a row
        NodeTD::Link& link = node.neighbourNode.emplace_back(NodeTD::Link{&graph[id], distance});
        // From cell 7 to cell 13 on a grid 5 wide, `across` is 1, and the corners are cells 8 and
        // 12.
        const int across = id % width - node.ID % width;
        if (across != 0 && id / width != node.ID / width)
            link.corners = {&graph[node.ID + across], &graph[id - across]};
    }
}

/// The nodes that a search has reached. Of equal scores the lowest slot wins, and a freed slot is used again.
class OpenList {
public:
    void Add(NodeTD& node) {
        node.listState = _ListStateTD::Open;
        if (free_.empty()) return slots_.push_back(&node);
        slots_[free_.front()] = &node;
        free_.pop();
    }

    NodeTD* TakeBest() {
        // Each empty slot is queued once, so equal sizes mean that no open node is left.
        if (free_.size() == slots_.size()) return nullptr;
        std::size_t best = 0;
        float lowest = infinity;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->scoreF < lowest) lowest = slots_[best = i]->scoreF;
        free_.push(best);
        return std::exchange(slots_[best], nullptr);
    }

private:
    std::vector<NodeTD*> slots_;
    std::queue<std::size_t> free_;
};

/// The nodes of the route, end first.
std::vector<const NodeTD*> FindRoute(NodeTD& start, const NodeTD& end) {
    OpenList open;
    NodeTD* current = &start;
    for (start.scoreG = 0; current && current != &end; current = open.TakeBest()) {
        current->listState = _ListStateTD::Close;
        // Scoring must come before the loop below, because ProcessNeighbour knows a first visit by
        // the Unassigned state, which Add changes to Open.
        current->ProcessNeighbour(end.pos);
        for (const NodeTD::Link& link : current->neighbourNode)
            if (link.node->listState == _ListStateTD::Unassigned && !link.node->IsBlocked() &&
                !link.IsDiagonallyBlocked())
                open.Add(*link.node);
    }
    // `current` is null when the open list ran out, which leaves the route empty. The start was
    // closed first and so has no parent, which ends the chain.
    std::vector<const NodeTD*> route;
    for (; current; current = current->parent) route.push_back(current);
    return route;
}

std::vector<Vec3> PositionsOf(const std::vector<const NodeTD*>& nodes) {
    std::vector<Vec3> points(nodes.size());
    std::ranges::transform(nodes, points.begin(), &NodeTD::pos);
    return points;
}

std::vector<Vec3> Smoothed(const std::vector<const NodeTD*>& nodes) {
    if (AStar::EnableFreeSmoothing()) return AStar::PathSmoothingFree(PositionsOf(nodes));
    if (AStar::EnableDiagonalSmoothing() && !AStar::EnableDiagonal()) return AStar::PathSmoothing(nodes);
    return PositionsOf(nodes);
}

const NodeTD::Link* FindLink(const NodeTD& from, const NodeTD* to) {
    const auto link = std::ranges::find(from.neighbourNode, to, &NodeTD::Link::node);
    return link != from.neighbourNode.end() ? &*link : nullptr;
}

// Cells one step apart on both axes share two straight neighbours, while a straight run shares
// one, hence the count above 1. Repeated links count once. A mine also prevents the cut, because
// IsOccupied is asked here and not IsBlocked.
bool CanCutCorner(const NodeTD& from, const NodeTD& to) {
    if ((from.pos.x - to.pos.x) * (from.pos.z - to.pos.z) == 0) return false;
    int common = 0;
    for (const NodeTD::Link& link : from.neighbourNode) {
        const bool repeated = FindLink(from, link.node) != &link;
        if (repeated || !FindLink(to, link.node)) continue;
        if (!link.node->IsWalkable() || link.node->IsOccupied()) return false;
        ++common;
    }
    return common > 1;
}

bool CanWalkStraight(Vec3 from, Vec3 to) {
    constexpr LayerMask solid = MaskOf(GetLayerTower(), GetLayerObstacle());
    // On a grid of 2 the outer lines run 1.04 to either side, so the way must be clear for a
    // little more than a cell's width.
    const Vec3 side = glm::cross(upAxis, Normalized(to - from)) * TowerManager::GetGridSize() * clearance;
    return !Physics::Linecast(from, to, solid) && !Physics::Linecast(from + side, to + side, solid) &&
           !Physics::Linecast(from - side, to - side, solid);
}

}  // namespace

void AStar::Describe(Fields<AStar>& fields) {
    fields.Add("flyingBypass", &AStar::flyingBypass)
        .Add("diagonalNeighbour", &AStar::diagonalNeighbour)
        .Add("pSmoothing", &AStar::pSmoothing);
}

void AStar::OnCreate() {
    if (!instance) instance = this;
}

void AStar::FindSettings() {
    if (!instance) instance = Scene::FindComponent<AStar>();
}

void AStar::Init() {
    FindSettings();
    // While there is no instance EnableFlyingBypass returns true, but the settings made here have
    // that option off.
    if (!instance) CreateObject("AStar").AddComponent<AStar>();
}

NodeGraph AStar::GenerateNode(const BuildPlatform& platform, float gridSize, float heightOffset) {
    FindSettings();
    // Centres the grid on the platform: 4 columns on a grid of 2 lie at -3, -1, 1 and 3.
    const Vec2 middle = Vec2(platform.size - 1) / 2.f;
    NodeGraph graph;
    for (int row = 0; row < platform.size.y; ++row)
        for (int column = 0; column < platform.size.x; ++column) {
            const Vec3 centre = platform.GetPointAt((Vec2(column, row) - middle) * gridSize);
            Probe(graph.emplace_back(centre + upAxis * heightOffset, row * platform.size.x + column), gridSize);
        }

    // On a grid of 2, straight neighbours are 2 apart and diagonal ones about 2.83. A reach of 2.2
    // takes only the first, and 3 takes both.
    const float reach = gridSize * (EnableDiagonal() ? diagonalStep : straightStep);
    // Links point into `graph`, so they are made only after the vector has stopped growing.
    for (NodeTD& node : graph)
        if (node.IsWalkable()) LinkNeighbours(node, graph, platform.size.x, reach);
    return graph;
}

NodeTD* AStar::GetNearestNode(Vec3 point, NodeGraph& graph, SearchMode searchMode) {
    NodeTD* nearest = nullptr;
    float least = infinity;
    for (NodeTD& node : graph) {
        if (searchMode != SearchMode::All && node.IsWalkable() != (searchMode == SearchMode::Walkable)) continue;
        if (const float distance = Distance(point, node.pos); distance < least) {
            least = distance;
            nearest = &node;
        }
    }
    return nearest;
}

std::vector<Vec3> AStar::Search(NodeTD& startN, NodeTD& endN, NodeGraph& graph, NodeTD* blockN, bool smoothing) {
    Init();
    if (startN.IsBlocked()) return {};
    // The old flag is kept so that a node which was already unwalkable stays so after the search.
    const bool wasWalkable = blockN && std::exchange(blockN->walkable, false);

    const std::vector<const NodeTD*> nodes = FindRoute(startN, endN);
    std::vector<Vec3> points = smoothing ? Smoothed(nodes) : PositionsOf(nodes);
    std::ranges::reverse(points);

    if (blockN) blockN->SetWalkable(wasWalkable);
    ResetGraph(graph);
    return points;
}

// The scores may stay, since ProcessNeighbour overwrites them when it meets an Unassigned node.
void AStar::ResetGraph(NodeGraph& graph) {
    for (NodeTD& node : graph) {
        node.listState = _ListStateTD::Unassigned;
        node.parent = nullptr;
    }
}

bool AStar::IsDiagonallyBlocked(const NodeTD& srcN, const NodeTD& tgtN) {
    const NodeTD::Link* link = FindLink(srcN, &tgtN);
    return link && link->IsDiagonallyBlocked();
}

std::vector<Vec3> AStar::PathSmoothing(std::vector<const NodeTD*> nodes) {
    // After a cut the next test starts from its far end, so a staircase (0,0), (1,0), (1,1),
    // (2,1), (2,2) becomes (0,0), (1,1), (2,2).
    for (std::size_t i = 0; i + 2 < nodes.size(); ++i)
        if (CanCutCorner(*nodes[i], *nodes[i + 2])) nodes.erase(nodes.begin() + i + 1);
    return PositionsOf(nodes);
}

std::vector<Vec3> AStar::PathSmoothingFree(std::vector<Vec3> points, bool reverse) {
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        std::size_t farthest = i + 1;
        while (farthest + 1 < points.size() && CanWalkStraight(points[i], points[farthest + 1])) ++farthest;
        // If point 0 sees as far as point 3, points 1 and 2 go and 3 becomes its successor.
        points.erase(points.begin() + i + 1, points.begin() + farthest);
    }
    // The added points give the pass from the other end more places to start a shortcut. That pass
    // has `reverse` set and returns here, so the recursion is one level deep.
    points = ResamplePath(std::move(points));
    if (reverse) return points;

    std::ranges::reverse(points);
    points = PathSmoothingFree(std::move(points), true);
    std::ranges::reverse(points);
    return points;
}

std::vector<Vec3> AStar::ResamplePath(std::vector<Vec3> points) {
    const float step = TowerManager::GetGridSize() * straightStep;
    // On a grid of 1, a step of 3 gets points at 1.1 and 2.2, because each new point is the start
    // of the next measurement.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (Distance(points[i], points[i + 1]) >= step)
            points.insert(points.begin() + i + 1, points[i] + Normalized(points[i + 1] - points[i]) * step);
    return points;
}

}  // namespace Garvek
