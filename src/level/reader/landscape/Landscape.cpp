/*
 * Builds the ground, the scenery on it and the water from the relief, which covers the map and a
 * margin around it. AddTo works through the area in square pieces, making the terraces of a piece
 * first and its scenery second, and gathers the triangles of water and terraces into one collider.
 * MakeWater makes the sheet that serves both that collider and the visible water. Scenery is
 * scattered by random numbers that depend on the cell, so a level looks the same each time it is
 * built.
 */
#include "level/reader/landscape/Landscape.h"

#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/ModelRenderer.h"
#include "level/reader/landscape/TerraceMesher.h"
#include "level/state/Garvek.h"

namespace Garvek {
namespace {

constexpr int pieceSize = 9;
/// Further out than this, only a tilted camera sees anything, and through fog.
constexpr float sceneryReach = 8;

// Writes out three corners for each triangle and adds to what is there, so one list can gather
// several meshes.
void AppendTriangles(const Model& mesh, std::vector<Vec3>& corners) {
    for (const std::uint32_t index : mesh.indices) corners.push_back(mesh.vertices[index].position);
}

}  // namespace

void Landscape::AddTo(SceneObject& ground) const {
    const Area& all = relief_.area();
    std::vector<Vec3> solid;
    AppendTriangles(*MakeWater(), solid);
    Model mesh;  // every piece is built in it and copied out, so that only this one grows
    // The division rounds up so that a remainder gets a piece too: 48 cells give (48 + 8) / 9 = 6
    // pieces, and the last is cut to 3 cells by the min below.
    Area{Cell(0), (all.size + pieceSize - 1) / pieceSize}.ForEach([&](Cell index) {
        const Cell first = all.first + index * pieceSize;
        const Area piece{first, glm::min(Cell(pieceSize), all.first + all.size - first)};
        mesh.vertices.clear();
        mesh.indices.clear();
        TerraceMesher mesher(relief_, mesh);
        piece.ForEach([&](Cell cell) { mesher.AddCell(cell); });
        // This must come before the scenery is added to the same mesh; otherwise rays would hit
        // the scenery too.
        AppendTriangles(mesh, solid);
        piece.ForEach([&](Cell cell) { AddScenery(cell, mesh); });
        if (mesh.indices.empty()) return;
        CreateObject("Piece", &ground).AddComponent<ModelRenderer>().model = std::make_shared<Model>(mesh);
    });
    ground.layer = GetLayerTerrain();
    ground.AddComponent<MeshCollider>().SetTriangles(solid);
}

Asset<Model> Landscape::MakeWater() const {
    auto mesh = std::make_shared<Model>();
    relief_.area().ForEach([&](Cell cell) {
        bool wet = false;
        // The sheet reaches one cell under the shore, diagonals included, because the edge of a
        // terrace may lie inside its cells and would otherwise show a gap.
        Area{cell - 1, Cell(3)}.ForEach([&](Cell near) { wet |= relief_.TierAt(near) == Tier::Water; });
        if (!wet) return;
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Cell corner : {Cell(0, 0), Cell(0, 1), Cell(1, 1), Cell(1, 0)}) {
            const Vec3 position = relief_.Surface(Tier::Water, Vec2(cell + corner));
            // Texture coordinates come from the world position, so the texture runs on from one
            // square to the next.
            mesh->vertices.push_back({.position = position, .uv = {position.x, position.z}});
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
    });
    return mesh;
}

void Landscape::AddScenery(Cell cell, Model& mesh) const {
    const Vec2 center = Vec2(cell) + 0.5f;
    const float distance = Length(relief_.Beyond(center));
    if (distance > sceneryReach) return;
    const CellKind& kind = relief_.KindAt(cell);
    // The draws follow one sequence for the cell, so adding or dropping one changes whatever is
    // drawn after it.
    Random random(relief_.noise().BitsAt(cell));
    for (const Scenery& scenery : kind.scenery) {
        // Beyond the map there are fewer and larger pieces, as the cells there are larger.
        const float wanted = distance > 0 ? std::min(scenery.count, 1.f) : scenery.count;
        // The fraction is a chance: 2.5 gives 2 or 3 pieces, and 0.3 gives one in about three
        // cells of ten.
        const int count = scenery.models.empty() ? 0 : FloorToInt(wanted + random.Value());
        const float spread = distance > 0 && scenery.turn == Scenery::Turn::Any ? 0.4f : scenery.spread;
        const float firstTurn = random.Value();
        for (int i = 0; i < count; ++i) {
            // Pieces are spread evenly around the centre from a random first angle, so three stand
            // 120 degrees apart.
            const float turn = 2 * pi * (firstTurn + static_cast<float>(i) / static_cast<float>(count));
            const Vec2 point = center + Vec2(std::cos(turn), std::sin(turn)) * spread * random.Range(0.6f, 1.f);
            Pose pose{relief_.Surface(kind.tier, point) + scenery.offset};
            // On cells with a use, pieces stand at the flat height of the tier, without the bumps
            // of the surface.
            if (kind.use != CellKind::Use::None && kind.use != CellKind::Use::Blocked)
                pose.position.y = relief_.map().region().HeightOf(kind.tier) + scenery.offset.y;
            pose.rotation = Euler(0, YawOf(scenery, cell, random.Value()), 0);
            pose.scale = Vec3(random.Range(scenery.scale.x, scenery.scale.y) * (1 + distance * 0.1f));
            const Asset<Model>& model = scenery.models[random.Range(0, static_cast<int>(scenery.models.size()))];
            // An empty entry in the list adds nothing, which thins out the scenery.
            if (model) mesh.Append(*model, pose.ToMatrix());
        }
    }
}

float Landscape::YawOf(const Scenery& scenery, Cell cell, float chance) const {
    const LevelMap& map = relief_.map();
    // Counts the walkable neighbours on one axis, from 0 to 2. With roads on both sides along x
    // and none along the other axis, 2 > 0 adds the quarter turn; a tie adds none.
    const auto roadsAlong = [&](Cell step) { return map.IsWalkable(cell + step) + map.IsWalkable(cell - step); };
    switch (scenery.turn) {
        case Scenery::Turn::Any: return chance * 360;
        case Scenery::Turn::Square: return std::floor(chance * 4) * 90;
        case Scenery::Turn::AlongRoad: return scenery.yaw + (roadsAlong({1, 0}) > roadsAlong({0, 1}) ? 90.f : 0.f);
        case Scenery::Turn::Fixed: break;
    }
    return scenery.yaw;
}

}  // namespace Garvek
