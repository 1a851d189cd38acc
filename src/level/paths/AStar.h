#pragma once

#include <vector>

#include "level/Prelude.h"
#include "level/paths/NodeTD.h"

namespace Garvek {

class BuildPlatform;

/// Which nodes a search for the nearest one looks at.
enum class SearchMode { All, Walkable, Unwalkable };

/// The level's path-finding settings, and the search over a platform's nodes.
class AStar : public Component {
public:
    enum class _Smoothing { None, Diagonal, Free };
    friend constexpr auto EnumNames(_Smoothing) { return "None Diagonal Free"; }

    static inline Ref<AStar> instance;

    bool flyingBypass = false;  ///< flying creeps ignore the routes over platforms
    bool diagonalNeighbour = false;
    _Smoothing pSmoothing = _Smoothing::None;

    static void Describe(Fields<AStar>& fields);
    void OnCreate() override;

    /// Registers the scene's settings, which may not have been created yet.
    static void FindSettings();
    /// The same, making some with every option off when the scene has none.
    static void Init();

    static bool EnableFlyingBypass() { return !instance || instance->flyingBypass; }
    static bool EnableDiagonal() { return instance && instance->diagonalNeighbour; }
    static bool EnableSmoothing() { return instance && instance->pSmoothing != _Smoothing::None; }
    static bool EnableDiagonalSmoothing() { return instance && instance->pSmoothing == _Smoothing::Diagonal; }
    static bool EnableFreeSmoothing() { return instance && instance->pSmoothing == _Smoothing::Free; }

    static NodeGraph GenerateNode(const BuildPlatform& platform, float gridSize, float heightOffset = 0);
    /// The first of equals; null when no node is looked at.
    static NodeTD* GetNearestNode(Vec3 point, NodeGraph& graph, SearchMode searchMode = SearchMode::All);

    /// The route from start to end, empty when there is none. `blockN`, when given, counts as blocked.
    static std::vector<Vec3> Search(NodeTD& startN, NodeTD& endN, NodeGraph& graph, NodeTD* blockN, bool smoothing);
    static void ResetGraph(NodeGraph& graph);
    static bool IsDiagonallyBlocked(const NodeTD& srcN, const NodeTD& tgtN);

    /// Cuts the corners that have no tower beside them.
    static std::vector<Vec3> PathSmoothing(std::vector<const NodeTD*> nodes);
    /// Drops the points that a straight walk can skip, from both ends in turn.
    static std::vector<Vec3> PathSmoothingFree(std::vector<Vec3> points, bool reverse = false);
    /// Cuts long steps into pieces of little more than a cell.
    static std::vector<Vec3> ResamplePath(std::vector<Vec3> points);

    static float GetHorizontalDistance(Vec3 p1, Vec3 p2) { return Distance(Vec2(p1.x, p1.z), Vec2(p2.x, p2.z)); }
};

}  // namespace Garvek
