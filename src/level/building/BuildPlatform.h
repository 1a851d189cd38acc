#pragma once

#include <string>
#include <vector>

#include "level/Prelude.h"
#include "level/paths/AStar.h"

namespace Garvek {

class Path;

/// A flat quad of cells on which towers stand, and which creeps may have to cross.
class BuildPlatform : public Component {
public:
    std::vector<int> unavailablePrefabIDList;  ///< towers that may not be built here
    bool walkable = false;

    glm::ivec2 size{0};               ///< cells along x and z
    std::vector<Ref<Path>> pathList;  ///< one entry for each section that crosses it
    std::string uuid;
    bool formatted = false;
    NodeGraph nodeGraph;

    static void Describe(Fields<BuildPlatform>& fields);
    void OnCreate() override;
    void OnStart() override;

    /// Squares the platform to whole cells and builds its nodes, once.
    void Format(float gridSize, bool autoAdjustTextureToGrid);
    void SingleNodePlatform();

    Vec3 GetPos() const { return transform().position(); }
    Quat GetRot() const { return transform().rotation(); }
    /// The yaw in degrees, free of the noise that a rotation picks up.
    float GetHeading() const;
    /// The world point at `offset` from the centre, along the columns and rows.
    Vec3 GetPointAt(Vec2 offset) const;
    /// The centre of the cell under `hitPos`.
    Vec3 GetTilePos(Vec3 hitPos, float gridSize) const;
    static Vec3 GetTilePos(const BuildPlatform* platform, Vec3 hitPos, float gridSize) {
        return platform->GetTilePos(hitPos, gridSize);
    }

    NodeGraph& GetNodeGraph() { return nodeGraph; }
    NodeTD& GetNode(int idx) { return nodeGraph[idx]; }
    NodeTD* GetNearestNode(Vec3 point, SearchMode searchMode = SearchMode::All) {
        return AStar::GetNearestNode(point, nodeGraph, searchMode);
    }
    /// Empty when there is no route. A `blockIdx` of 0 or more counts as blocked.
    std::vector<Vec3> searchPath(int entryID, int exitID, int blockIdx = -1, bool smooth = true);

    void AddPath(Path* path);
    void BuildTower(int nodeIdx, UnitTower* tower, bool updatePath = true);
    void RemoveTower(int nodeIdx, bool updatePath = true);
    /// Re-plans the routes one frame from now, for a new tower or, with null, a removed one.
    void UpdatePath(UnitTower* tower);
    /// Whether a tower may stand on the node without cutting the creeps off.
    bool CheckForNode(int nodeIdx) const;

private:
    Routine _UpdatePath(Ref<UnitTower> tower);
};

}  // namespace Garvek
