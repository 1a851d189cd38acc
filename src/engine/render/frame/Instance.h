#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// One showing of a model, as the shaders read it.
struct Instance {
    explicit Instance(const Pose& pose) : normalScale(1.f / glm::max(pose.scale * pose.scale, 1e-8f)) {
        const glm::mat3 axes = glm::transpose(glm::mat3_cast(pose.rotation));
        for (int row = 0; row < 3; ++row) rows[row] = Vec4(axes[row] * pose.scale, pose.position[row]);
    }

    bool IsMirrored() const { return glm::dot(glm::cross(Vec3(rows[0]), Vec3(rows[1])), Vec3(rows[2])) < 0; }

    std::array<Vec4, 3> rows;  ///< of the matrix into the world
    Vec3 normalScale;          ///< keeps normals upright on a stretched surface
    Color color, flash = Color::clear;
    Vec2 textureScale{1}, textureOffset{0};
    float glow = 0;
    float cover = 1;  ///< how far it hides what is behind it; 0 only adds light
};

}  // namespace Engine
