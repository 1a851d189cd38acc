/*
 * Turns cells of the relief into triangles appended to the mesh. AddCell looks at the tiers in the
 * block of cells around each cell: a uniform block gets a plain top, a mixed one is cut finely,
 * once for each tier above water found in its range. Cutting keeps the parts of triangles where
 * depth is positive and hangs a wall from the cut line. Corners depend on tier and point alone, so
 * cells may be added in any order and still meet.
 */
#include "level/reader/landscape/TerraceMesher.h"

#include <algorithm>

namespace Garvek {
namespace {

/// A cell near an edge is cut into this many squares each way.
constexpr int divisions = 3;

// There is no range check. CornerAt leaves out Peak before stepping up, and AddCell stops at Road
// so that AddWall can step down.
Tier Step(Tier tier, int steps) { return static_cast<Tier>(static_cast<int>(tier) + steps); }

/// Worked out from whole numbers, so that neighbouring cells agree to the last bit.
Vec2 LatticePoint(Cell cell, Cell offset) { return Vec2(cell * divisions + offset) / float{divisions}; }

}  // namespace

void TerraceMesher::AddCell(Cell cell) {
    const auto [lowest, highest] = TiersAround(cell);
    if (highest == Tier::Water) return;
    if (lowest == highest) return AddPlain(cell, lowest);
    // The lowest tier is cut as well, since its top fills the ground that the higher tiers leave
    // open. Water gets no triangles, so the loop ends at Road.
    for (Tier tier = highest; tier >= std::max(lowest, Tier::Road); tier = Step(tier, -1)) AddCut(cell, tier);
}

std::pair<Tier, Tier> TerraceMesher::TiersAround(Cell cell) const {
    // The pair starts reversed, so the first cell visited replaces both ends.
    std::pair tiers{Tier::Peak, Tier::Water};
    Area{cell - 1, Cell(3)}.ForEach([&](Cell near) {
        tiers = {std::min(tiers.first, relief_.TierAt(near)), std::max(tiers.second, relief_.TierAt(near))};
    });
    return tiers;
}

// The same test by which AddCell chooses cutting, so AddPlain can foresee how a neighbour's border
// is divided.
bool TerraceMesher::IsNearEdge(Cell cell) const {
    const auto [lowest, highest] = TiersAround(cell);
    return lowest != highest;
}

TerraceMesher::Corner TerraceMesher::CornerAt(Tier tier, Vec2 point) const {
    const Terrace& terrace = relief_.map().region().TerraceOf(tier);
    // Nothing lies above Peak, so a fixed negative depth keeps its corners from counting as
    // covered.
    const float depthAbove = tier == Tier::Peak ? -1 : relief_.Depth(Step(tier, 1), point);
    const float patch = glm::smoothstep(0.25f, 0.75f, relief_.noise().At(point * 0.4f - 20.f));
    const float depth = relief_.Depth(tier, point);
    // The shade is full at the foot of the next tier (depthAbove 0), half at -0.21 and gone at
    // -0.42.
    Color color = Lerp(Lerp(terrace.color, terrace.patches, patch), terrace.shade, 1 + depthAbove / 0.42f);
    // A shore takes the colour of its bank, so that it is not mistaken for a road.
    if (tier == Tier::Road && !terrace.wall.empty()) color = Lerp(terrace.wall[0].color, color, (depth - 0.2f) * 3.5f);
    return {point, relief_.Surface(tier, point), color + relief_.LightAt(point), depth, depthAbove > 0};
}

/// A fan that meets every corner of a cut neighbour, so that no crack opens between them.
void TerraceMesher::AddPlain(Cell cell, Tier tier) {
    // The rim is walked once around the cell, with offset running on from side to side. The
    // neighbour tested lies to the right of the walk, so the order of compass matters. One cut
    // neighbour gives 3 + 1 + 1 + 1 = 6 points, none gives 4.
    std::vector<Corner> rim;
    Cell offset{0, 0};
    for (const Cell along : compass) {
        const int stride = IsNearEdge(cell + Cell(along.y, -along.x)) ? 1 : divisions;
        for (int i = 0; i < divisions; i += stride, offset += along * stride)
            rim.push_back(CornerAt(tier, LatticePoint(cell, offset)));
    }
    if (rim.size() == 4) {
        // Turning the rim by one corner swaps the diagonal that splits the cell.
        if (relief_.noise().BitsAt(cell) & 1) std::rotate(rim.begin(), rim.begin() + 1, rim.end());
        AddTop(rim[0], rim[1], rim[2]);
        AddTop(rim[0], rim[2], rim[3]);
        return;
    }
    const Corner center = CornerAt(tier, Vec2(cell) + 0.5f);
    for (std::size_t i = 0; i < rim.size(); ++i) AddTop(center, rim[i], rim[(i + 1) % rim.size()]);
}

void TerraceMesher::AddCut(Cell cell, Tier tier) {
    Corner corners[divisions + 1][divisions + 1];
    Area{Cell(0), Cell(divisions + 1)}.ForEach(
        [&](Cell at) { corners[at.x][at.y] = CornerAt(tier, LatticePoint(cell, at)); });
    Area{Cell(0), Cell(divisions)}.ForEach([&](Cell at) {
        // Corners go around the square, so 0-2 and 1-3 are its diagonals. Depths 0.2, 0, -0.2, 0
        // differ by 0.4 and 0, so the split moves to the two zeros.
        std::array square{corners[at.x][at.y], corners[at.x + 1][at.y], corners[at.x + 1][at.y + 1],
                          corners[at.x][at.y + 1]};
        // The diagonal follows the edge, which keeps curves from turning jagged.
        if (std::abs(square[0].depth - square[2].depth) > std::abs(square[1].depth - square[3].depth))
            std::rotate(square.begin(), square.begin() + 1, square.end());
        AddCutTriangle(tier, {square[0], square[1], square[2]});
        AddCutTriangle(tier, {square[0], square[2], square[3]});
    });
}

void TerraceMesher::AddCutTriangle(Tier tier, const std::array<Corner, 3>& corners) {
    // A triangle covered only in part stays whole and runs on under the higher terrace.
    if (std::ranges::all_of(corners, &Corner::covered)) return;
    // Cutting off one corner leaves two corners and two cuts, hence room for four.
    std::array<Corner, 4> kept;
    std::array<Corner, 2> cuts;
    std::size_t keptCount = 0, cutCount = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Corner &here = corners[i], &next = corners[(i + 1) % 3];
        if (here.depth > 0) kept[keptCount++] = here;
        if ((here.depth > 0) == (next.depth > 0)) continue;
        const Corner &in = here.depth > 0 ? here : next, &out = here.depth > 0 ? next : here;
        // Measured from the inner corner whichever way the triangle runs, so triangles sharing
        // this side get the same cut. Depths 0.3 and -0.1 give 0.75. The divisor is above zero
        // because a depth of 0 counts as outside.
        const float share = in.depth / (in.depth - out.depth);
        kept[keptCount++] =
            cuts[cutCount++] = {Lerp(in.point, out.point, share), Lerp(in.position, out.position, share),
                                Lerp(in.color, out.color, share), 0, false};
    }
    for (std::size_t i = 2; i < keptCount; ++i) AddTop(kept[0], kept[i - 1], kept[i]);
    // Going around a triangle, crossings come in pairs: there are two cuts or none.
    if (cutCount == 2) AddWall(tier, cuts[0], cuts[1]);
}

void TerraceMesher::AddWall(Tier tier, const Corner& from, const Corner& to) {
    const Region& region = relief_.map().region();
    const Terrace& terrace = region.TerraceOf(tier);
    const float floor = region.HeightOf(Step(tier, -1));
    const auto foot = [&](const Corner& top, Vec3 outward, const Terrace::Band& band) {
        // The roughness grows with `down` and depends only on point, band and tier, so adjoining
        // wall pieces share their feet.
        const float jut = relief_.noise().SignedAt(top.point * 2.5f + band.down * 17.f) * terrace.rough * band.down;
        const Vec3 at = top.position + outward * (band.out + jut * 0.5f);
        // `down` is the share of the drop: from height 2 to floor 1, 0.5 gives 1.5.
        return Vec3(at.x, top.position.y + (floor - top.position.y) * band.down, at.z);
    };

    const Vec3 outFrom = Outward(tier, from.point), outTo = Outward(tier, to.point), side = outFrom + outTo + upAxis;
    Vec3 a = from.position, b = to.position;
    for (const Terrace::Band& band : terrace.wall) {
        const Vec3 c = foot(from, outFrom, band), d = foot(to, outTo, band);
        const auto vertex = [&](Vec3 at) {
            return Model::Vertex{.position = at, .color = band.color, .glow = band.glow};
        };
        AddTriangle({vertex(a), vertex(b), vertex(c)}, side);
        AddTriangle({vertex(b), vertex(d), vertex(c)}, side);
        // The foot of this band is the top of the next, which keeps the strips joined.
        a = c;
        b = d;
    }
}

Vec3 TerraceMesher::Outward(Tier tier, Vec2 point) const {
    // Depth shrinks towards the edge, so the fall on each axis points out of the terrace.
    const auto fall = [&](Vec2 step) { return relief_.Depth(tier, point - step) - relief_.Depth(tier, point + step); };
    return Normalized(Vec3(fall({0.15f, 0}), 0, fall({0, 0.15f})));
}

void TerraceMesher::AddTop(const Corner& a, const Corner& b, const Corner& c) {
    const auto vertex = [](const Corner& at) { return Model::Vertex{.position = at.position, .color = at.color}; };
    AddTriangle({vertex(a), vertex(b), vertex(c)}, upAxis);
}

/// Flat-shaded, and wound to be seen from `side`.
void TerraceMesher::AddTriangle(std::array<Model::Vertex, 3> vertices, Vec3 side) {
    Vec3 normal = glm::cross(vertices[1].position - vertices[0].position, vertices[2].position - vertices[0].position);
    // Drops triangles with next to no area, such as a wall whose two cuts coincide, before
    // normalizing would divide by zero.
    if (SquaredLength(normal) < 1e-14f) return;
    if (glm::dot(normal, side) < 0) {
        std::swap(vertices[1], vertices[2]);
        normal = -normal;
    }
    for (Model::Vertex& vertex : vertices) {
        vertex.normal = glm::normalize(normal);
        // Corners are not shared between triangles, because each face needs its own normal. The
        // index is taken before the push and so names the vertex about to be added.
        mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
        mesh_.vertices.push_back(vertex);
    }
}

}  // namespace Garvek
