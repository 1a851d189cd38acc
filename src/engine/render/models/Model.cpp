/*
 * Loads models through the composer and merges one mesh into another under a placement. Appending
 * transforms the vertices, then shifts the indices past those already present.
 */
#include "engine/render/models/Model.h"

#include <utility>

#include "engine/render/models/ModelComposer.h"

namespace Engine {

Asset<Model> Model::Load(const std::string& path) { return std::make_shared<const Model>(ComposeModel(path)); }

void Model::Append(const Model& other, const Mat4& placement, Color tint) {
    const glm::mat3 axes(placement);
    const bool mirrored = glm::determinant(axes) < 0;
    // The cofactors carry normals as the inverse transpose does, and also exist for a flattened placement.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));

    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The other model must not be this one, as the loop grows the vertices it would be reading.
    for (Vertex vertex : other.vertices) {
        const Vec3 normal = cofactors * vertex.normal;
        // Under a mirroring placement the cofactors turn normals inside out, which the negative
        // length undoes. A normal flattened to zero stays as it was.
        if (const float length = Length(normal); length > 0) vertex.normal = normal / (mirrored ? -length : length);
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.color = vertex.color * tint;
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        std::uint32_t second = other.indices[i + 1], third = other.indices[i + 2];
        // Mirroring reverses the winding; swapping two corners restores it.
        if (mirrored) std::swap(second, third);
        indices.insert(indices.end(), {first + other.indices[i], first + second, first + third});
    }
}

}  // namespace Engine
