#pragma once

#include <array>

#include "level/reader/landscape/Relief.h"

namespace Garvek {

/// Makes the triangles of the ground. Each tier is a flat top cut along the line where its depth is 0, with a wall
/// hung from that line.
class TerraceMesher {
public:
    TerraceMesher(const Relief& relief, Model& mesh) : relief_(relief), mesh_(mesh) {}

    void AddCell(Cell cell);

private:
    struct Corner {
        Vec2 point;
        Vec3 position;
        Color color;
        float depth;
        bool covered;  ///< by the next tier up
    };

    std::pair<Tier, Tier> TiersAround(Cell cell) const;
    bool IsNearEdge(Cell cell) const;
    Corner CornerAt(Tier tier, Vec2 point) const;
    void AddPlain(Cell cell, Tier tier);
    void AddCut(Cell cell, Tier tier);
    void AddCutTriangle(Tier tier, const std::array<Corner, 3>& corners);
    void AddWall(Tier tier, const Corner& from, const Corner& to);
    Vec3 Outward(Tier tier, Vec2 point) const;
    void AddTop(const Corner& a, const Corner& b, const Corner& c);
    void AddTriangle(std::array<Model::Vertex, 3> vertices, Vec3 side);

    const Relief& relief_;
    Model& mesh_;
};

}  // namespace Garvek
