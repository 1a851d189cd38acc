/*
 * Turns the description of a part into a mesh, with one builder for each entry of the table at the
 * end. Nearly all builders stack sections of an `Outline` in a `Loft` and skin it. Box, extrusion,
 * cylinder and cone go through `Prism`, while the round shapes give `Turned` a list of radii and
 * heights. The profile and the rod place their own turned sections, and the quad writes its
 * vertices directly. Settings are read from the part's node on the way, with defaults for the
 * optional ones.
 */
#include "engine/render/models/Shapes.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using Finish = Loft::Finish;

template <class Point>
std::vector<Point> ReadPoints(const Node& list, std::size_t fewest) {
    // Checked before the points are read, so that the message names the list and the number it
    // needs.
    if (list.items().size() < fewest) list.Fail(fmt::format("expected at least {} points", fewest));
    return Read<std::vector<Point>>(list);
}

// `usual` applies when the part does not give a number of sides.
int ReadSides(const Node& part, int usual) {
    const int sides = Read(part["sides"], usual);
    if (sides < 3 || sides > 96) part["sides"].Fail("expected 3 to 96 sides");
    return sides;
}

/// The outline raised from y = 0, its top shrunk by `taper`, shifted by `lean` and bevelled.
Model Prism(const Outline& outline, float height, const Node& part, const Finish& finish) {
    const Vec2 taper = Read(part["taper"], Vec2(1)), lean = Read(part["lean"], Vec2(0));
    const float bevel = Read(part["bevel"], 0.f);
    // The height must be above 0 because the bevel is divided by it below.
    if (height <= 0 || bevel > height) part.Fail("expected a height above 0 and no less than the bevel");
    Loft loft(outline);
    const auto addSection = [&](float share, float inset) {
        loft.AddSection(Vec3(lean.x, height, lean.y) * share, Lerp(Vec2(1), taper, share), inset);
    };
    addSection(0, 0);
    // The bevel takes up the last stretch of the height. With a height of 2 and a bevel of 0.5 the
    // sections lie at shares 0, 0.75 and 1, and the top one is inset by 0.5.
    if (bevel > 0) addSection(1 - bevel / height, 0);
    addSection(1, bevel);
    return loft.Skin(finish);
}

/// Points of radius and height, turned about the y axis.
Loft Turned(const std::vector<Vec2>& points, int sides, Vec3 stretch = Vec3(1)) {
    Loft loft(Outline::Regular(sides));
    // The outline has radius 1, so the point's radius serves as the scale of the section, and
    // `stretch` can make it an ellipse.
    for (Vec2 point : points) loft.AddSection({0, point.y * stretch.y, 0}, Vec2(stretch.x, stretch.z) * point.x);
    return loft;
}

/// Points of the unit half circle, from the latitude `from` up to the pole.
std::vector<Vec2> Meridian(float from, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float latitude = Lerp(from, 90.f, static_cast<float>(i) / static_cast<float>(steps)) * radiansPerDegree;
        // Rounding leaves the cosine at a pole slightly off 0, possibly below it; this makes the
        // radius exactly 0 there.
        points.emplace_back(std::cos(latitude) < 1e-4f ? 0 : std::cos(latitude), std::sin(latitude));
    }
    return points;
}

Model Box(const Node& size, const Node& part, const Finish& finish) {
    const auto extent = Read<Vec3>(size);
    // Without a `cut` of its own a bevelled box also loses its upright edges, by the same amount.
    // An explicit cut of 0 keeps them sharp.
    const float cut = Read(part["cut"], Read(part["bevel"], 0.f));
    return Prism(Outline::Rectangle({extent.x, extent.z}, cut), extent.y, part, finish);
}

Model Extrusion(const Node& outline, const Node& part, const Finish& finish) {
    return Prism(Outline(ReadPoints<Vec2>(outline, 3)), Read<float>(part.Require("height")), part, finish);
}

// Stands the outline upright and pulls it along the x axis, centred on 0, with a bevel at both
// ends. A width of 4 and a bevel of 0.5 give sections at -2, -1.5, 1.5 and 2, the outer two inset.
Model Profile(const Node& outline, const Node& part, const Finish& finish) {
    const float half = Read<float>(part.Require("width")) / 2, bevel = Read(part["bevel"], 0.f);
    // Sections lie across their own y axis, which this turns to the right; the outline's first
    // coordinate then points forward and its second up.
    const Quat upright(glm::mat3(forwardAxis, rightAxis, upAxis));
    Loft loft(Outline(ReadPoints<Vec2>(outline, 3)));
    const auto addSection = [&](float x, float inset) { loft.AddSection({x, 0, 0}, Vec2(1), inset, upright); };
    if (bevel > 0) addSection(-half, bevel);
    addSection(bevel - half, 0);
    addSection(half - bevel, 0);
    if (bevel > 0) addSection(half, bevel);
    return loft.Skin(finish);
}

Model Cylinder(const Node& size, const Node& part, const Finish& finish) {
    const auto extent = Read<Vec2>(size);
    std::vector<Vec2> corners = Outline::Regular(ReadSides(part, 8)).corners();
    // Scaled here and not section by section, so that `Prism` gets an outline in the same units as
    // the bevel. The corners lie on the radius, the flat sides a little inside it.
    for (Vec2& corner : corners) corner *= extent.x;
    return Prism(Outline(corners), extent.y, part, finish);
}

// A cylinder with a taper of 0, which shrinks the top section to a point.
Model Cone(const Node& size, const Node& part, const Finish& finish) {
    return Cylinder(size, part.Merged(part.MakeMap({{"taper", part.MakeText("0")}})), finish);
}

Model Lathe(const Node& points, const Node& part, const Finish& finish) {
    return Turned(ReadPoints<Vec2>(points, 2), ReadSides(part, 8)).Skin(finish);
}

Model Sphere(const Node& radii, const Node& part, const Finish& finish) {
    const int sides = ReadSides(part, 8);
    // Half as many steps as sides, rounded up, keeps the faces about as tall as they are wide: 8
    // sides give 4 steps of 45 degrees.
    return Turned(Meridian(-90, (sides + 1) / 2), sides, Read<Vec3>(radii)).Skin(finish);
}

Model Dome(const Node& radii, const Node& part, const Finish& finish) {
    const int sides = ReadSides(part, 8);
    // A quarter of the sides, rounded up, since the arc runs only from the equator to the pole.
    // Even 3 sides leave one step, so `Meridian` does not divide by 0.
    return Turned(Meridian(0, (sides + 3) / 4), sides, Read<Vec3>(radii)).Skin(finish);
}

Model Torus(const Node& radii, const Node& part, const Finish& finish) {
    const auto size = Read<Vec2>(radii);
    // The tube has four corners around the ring's radius. Radii of 2 and 0.5 give (1.5, 0), (2,
    // -0.5), (2.5, 0) and (2, 0.5); the first is repeated to close the tube.
    const Vec2 inner(size.x - size.y, 0), low(size.x, -size.y), outer(size.x + size.y, 0), high(size.x, size.y);
    return Turned({inner, low, outer, high, inner}, ReadSides(part, 8)).Skin(finish);
}

Model Rock(const Node& radii, const Node& part, const Finish& finish) {
    const auto size = Read<Vec3>(radii);
    Loft loft = Turned({{0.65f, -0.85f}, {1, -0.2f}, {0.9f, 0.45f}, {0.45f, 0.9f}}, ReadSides(part, 6), size);
    // The roughness is a share of the radii, so a flat rock is disturbed less along its short
    // axis.
    loft.Roughen(size * Read(part["rough"], 0.16f), Read(part["seed"], 1));
    return loft.Skin(finish);
}

// Each point holds a place and, as its fourth number, the radius there.
Model Rod(const Node& list, const Node& part, const Finish& finish) {
    const auto points = ReadPoints<Vec4>(list, 2);
    Loft loft(Outline::Regular(ReadSides(part, 4)));
    Quat turn = noRotation;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At either end the missing neighbour is replaced by the point itself, which leaves the
        // direction to the other neighbour.
        const Vec3 here(points[i]), before(points[i > 0 ? i - 1 : 0]),
            after(points[std::min(i + 1, points.size() - 1)]);
        // Halves the bend, so that the section sits in the mitre between the two stretches.
        const Vec3 heading = Normalized(Normalized(here - before) + Normalized(after - here));
        if (heading == origin) list.Fail("a rod cannot stand still or double back");
        turn = Quat(turn * upAxis, heading) * turn;  // the least turn from the last section, so that it does not twist
        loft.AddSection(here, Vec2(points[i].w), 0, turn);
    }
    return loft.Skin(finish);
}

Model Quad(const Node& size, const Node&, const Finish& finish) {
    const auto extent = Read<Vec2>(size);
    Model quad;
    // The corners are centred on the origin, and the colour runs from `color` at the bottom to
    // `tip` at the top.
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        quad.vertices.push_back(
            {Vec3((uv - 0.5f) * extent, 0), -forwardAxis, Lerp(finish.color, finish.tip, uv.y), finish.glow, uv});
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

// The cone does not list `taper` because it sets that itself.
constexpr std::array shapes{
    Shape{"box", " bevel cut taper lean ", Box},
    Shape{"cylinder", " sides bevel taper lean ", Cylinder},
    Shape{"cone", " sides lean ", Cone},
    Shape{"extrude", " height bevel taper lean ", Extrusion},
    Shape{"profile", " width bevel ", Profile},
    Shape{"lathe", " sides ", Lathe},
    Shape{"sphere", " sides ", Sphere},
    Shape{"dome", " sides ", Dome},
    Shape{"torus", " sides ", Torus},
    Shape{"rock", " sides rough seed ", Rock},
    Shape{"rod", " sides ", Rod},
    Shape{"quad", "", Quad},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Shape> AllShapes() { return shapes; }

}  // namespace Engine
