/*
 * Builds a model by joining corner i of each section to corner i of the next. Sections are added
 * in order and may then be roughened; Skin turns them into separate flat triangles, closes the
 * ends, smooths the normals if asked and finally welds equal corners. Until the weld each triangle
 * owns its three corners, which lets the normals differ from face to face.
 */
#include "engine/render/models/Loft.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace Engine {
namespace {

using Vertex = Model::Vertex;

/// Gives each corner the mean normal of the faces that meet there, leaving out those beyond a sharp edge.
void Smooth(std::vector<Vertex>& corners) {
    // Faces more than about 66 degrees apart stay sharp.
    constexpr float sharpCosine = 0.4f;
    // The loop overwrites normals, so the comparisons need a copy that still has those of the
    // faces.
    const std::vector<Vertex> faceted = corners;
    for (Vertex& corner : corners) {
        std::vector<Vec3> faces;
        for (const Vertex& other : faceted) {
            // Faces that point the same way count once; otherwise a flat side made of two
            // triangles would weigh double at some corners.
            const bool counted = std::ranges::any_of(faces, [&](Vec3 face) { return Coincide(face, other.normal); });
            if (!counted && Coincide(other.position, corner.position) &&
                glm::dot(other.normal, corner.normal) > sharpCosine)
                faces.push_back(other.normal);
        }
        Vec3 sum{0};
        for (Vec3 face : faces) sum += face;
        corner.normal = Normalized(sum);
    }
}

/// Shares the vertices that triangles have in common.
Model Weld(const std::vector<Vertex>& corners) {
    Model model;
    for (const Vertex& corner : corners) {
        const auto known = std::ranges::find_if(model.vertices, [&](const Vertex& vertex) {
            return vertex.position == corner.position && Distance(vertex.normal, corner.normal) < 1e-3f;
        });
        // For a new corner this is the current size, the very index it gets below. It must be
        // taken before push_back, which may invalidate the iterator.
        model.indices.push_back(static_cast<std::uint32_t>(known - model.vertices.begin()));
        if (known == model.vertices.end()) model.vertices.push_back(corner);
    }
    return model;
}

/// Adds a flat triangle, unless it has collapsed, as half of those do that meet in a point.
void AddFace(std::vector<Vertex>& corners, std::array<Vertex, 3> face) {
    const Vec3 normal = glm::cross(face[1].position - face[0].position, face[2].position - face[0].position);
    // The cross product's length is twice the area; near zero it has no usable direction to
    // normalise.
    if (Length(normal) < 1e-8f) return;
    for (Vertex& corner : face) corner.normal = glm::normalize(normal);
    corners.insert(corners.end(), face.begin(), face.end());
}

}  // namespace

Loft::Loft(Outline outline) : outline_(std::move(outline)) {}

void Loft::AddSection(Vec3 center, Vec2 stretch, float inset, Quat turn) {
    distances_.push_back(sections_.empty() ? 0 : distances_.back() + Distance(center, lastCenter_));
    lastCenter_ = center;
    // The inset is taken from the original outline, so insets do not add up from section to
    // section.
    const Outline outline = outline_.Inset(inset);
    std::vector<Vec3>& section = sections_.emplace_back();
    for (Vec2 corner : outline.corners())
        section.push_back(center + turn * Vec3(corner.x * stretch.x, 0, corner.y * stretch.y));
}

void Loft::Roughen(Vec3 amount, int seed) {
    std::mt19937 numbers(static_cast<unsigned>(seed));
    // Gives -1 to 1 in steps of 0.001: 0 becomes -1, 1000 becomes 0 and 2000 becomes 1. The
    // standard fixes this generator's numbers but not those of its distributions, so the plain
    // remainder keeps shapes alike on all platforms.
    const auto next = [&] { return static_cast<float>(numbers() % 2001) / 1000 - 1; };
    // The braces make the three calls run from left to right, which parentheses would not promise.
    for (std::vector<Vec3>& section : sections_)
        for (Vec3& point : section) point += amount * Vec3{next(), next(), next()};
}

Model Loft::Skin(const Finish& finish) const {
    const auto at = [&](std::size_t section, std::size_t corner) {
        // With centres at heights 0, 1 and 4 the middle section lies a quarter of the way from
        // color to tip. If all centres coincide, every section takes the first colour.
        const float share = distances_.back() > 0 ? distances_[section] / distances_.back() : 0;
        return Vertex{.position = sections_[section][corner % sections_[section].size()],
                      .color = Lerp(finish.color, finish.tip, share),
                      .glow = finish.glow};
    };
    std::vector<Vertex> corners;
    // At least one section must have been added.
    const std::size_t last = sections_.size() - 1;
    for (std::size_t section = 0; section < last; ++section) {
        for (std::size_t i = 0; i < outline_.corners().size(); ++i) {
            AddFace(corners, {at(section, i), at(section, i + 1), at(section + 1, i + 1)});
            AddFace(corners, {at(section, i), at(section + 1, i + 1), at(section + 1, i)});
        }
    }
    // A loft whose last section equals its first is a closed ring and needs no lids. The same test
    // leaves a single section without any.
    if (!finish.open && sections_.front() != sections_.back()) {
        for (const auto [a, b, c] : outline_.Triangles()) {
            // The first lid looks away from the last, so its corners run the other way round.
            AddFace(corners, {at(0, a), at(0, c), at(0, b)});
            AddFace(corners, {at(last, a), at(last, b), at(last, c)});
        }
    }
    // Must precede welding, which merges corners only if their normals agree too.
    if (finish.smooth) Smooth(corners);
    return Weld(corners);
}

}  // namespace Engine
