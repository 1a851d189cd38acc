#pragma once

#include <memory>
#include <span>

#include "engine/physics/Collider.h"

namespace Engine {

/// A surface of triangles, such as the ground. Both sides count.
class MeshCollider : public Collider {
public:
    /// Three corners for each triangle.
    void SetTriangles(std::span<const Vec3> corners);

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(Vec3 sphereCenter, float sphereRadius) const override;

private:
    class Tree;

    std::shared_ptr<const Tree> tree_;
};

}  // namespace Engine
