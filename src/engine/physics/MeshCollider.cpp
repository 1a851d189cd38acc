/*
 * Tests rays and spheres against a triangle mesh through a tree of bounding boxes. SetTriangles
 * builds the tree in local space, so moving the object costs no rebuild; each query brings its ray
 * or sphere to the mesh instead. Both queries give Tree::Search one callback that rejects boxes
 * and one that tests the triangles of the leaves it reaches. The two callbacks share a result,
 * which lets later boxes be skipped.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include "engine/physics/Geometry.h"

namespace Engine {

/// A hierarchy of bounding boxes over the triangles, in local space.
class MeshCollider::Tree {
public:
    explicit Tree(std::span<const Vec3> corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            triangles_.push_back({corners[i], corners[i + 1], corners[i + 2]});
        // Leaves hold spans into triangles_, so it must be complete before this and must not grow
        // afterwards.
        Build(triangles_);
    }

    /// Visits the triangles in every box that `touches` accepts.
    template <class Touches, class Visit>
    void Search(Touches touches, Visit visit) const {
        for (std::size_t i = 0; i < boxes_.size();) {
            const Box& box = boxes_[i];
            const bool touched = touches(box.low, box.high);
            if (touched) std::ranges::for_each(box.triangles, visit);
            // Boxes lie in depth-first order, so i + 1 is the first child or, after a leaf, the
            // next box. A rejected box skips its whole subtree.
            i = touched ? i + 1 : box.next;
        }
    }

private:
    struct Box {
        Vec3 low{infinity}, high{-infinity};
        std::span<const Triangle> triangles;  ///< only a leaf has any
        std::size_t next = 0;                 ///< the first box that is not inside this one
    };

    void Build(std::span<Triangle> triangles) {
        constexpr std::size_t leafSize = 16;
        Box box;
        for (const Triangle& triangle : triangles)
            for (const Vec3 corner : triangle) box = {glm::min(box.low, corner), glm::max(box.high, corner)};
        // An index, since the recursive calls below push boxes and may move the storage under a
        // reference.
        const std::size_t index = boxes_.size();
        boxes_.push_back(box);

        if (triangles.size() <= leafSize) {
            boxes_[index].triangles = triangles;
        } else {
            const Vec3 size = box.high - box.low;
            const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
            const auto middle = triangles.begin() + std::ssize(triangles) / 2;
            // Splitting by count rather than by position ends the recursion even when first
            // corners coincide: 40 triangles become 20 and 20, then four leaves of 10.
            std::ranges::nth_element(triangles, middle, {}, [axis](const Triangle& t) { return t[0][axis]; });
            Build({triangles.begin(), middle});
            Build({middle, triangles.end()});
        }
        boxes_[index].next = boxes_.size();
    }

    std::vector<Triangle> triangles_;
    std::vector<Box> boxes_;
};

void MeshCollider::SetTriangles(std::span<const Vec3> corners) {
    tree_ = corners.empty() ? nullptr : std::make_shared<Tree>(corners);
}

std::optional<float> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!tree_) return std::nullopt;
    // The local direction is not normalised, so distances along it are those of the world.
    const Pose& pose = transform().world();
    // The second pose sits at the origin to leave out the translation, which a direction must not
    // take.
    const Ray local{pose.InverseTransformPoint(ray.start),
                    Pose{origin, pose.rotation, pose.scale}.InverseTransformPoint(ray.direction)};
    std::optional<float> nearest;
    tree_->Search(
        [&](Vec3 low, Vec3 high) {
            // The padding keeps rounding from missing a flat box.
            const Span span = SpanInBox(local, low - 1e-3f, high + 1e-3f);
            // Boxes behind the start or beyond the nearest hit so far are skipped.
            return std::max(span.enter, 0.f) <= std::min(span.leave, nearest.value_or(maxDistance));
        },
        [&](const Triangle& triangle) {
            const auto distance = RaycastTriangle(local, triangle);
            if (distance && *distance <= nearest.value_or(maxDistance)) nearest = distance;
        });
    return nearest;
}

bool MeshCollider::Overlaps(Vec3 sphereCenter, float sphereRadius) const {
    if (!tree_) return false;
    // Worked out in the mesh's own axes, but at the scale of the world, where the sphere is still round.
    const Pose& pose = transform().world();
    const Vec3 center = glm::conjugate(pose.rotation) * (sphereCenter - pose.position), scale = pose.scale;
    bool overlaps = false;
    tree_->Search(
        [&](Vec3 low, Vec3 high) {
            // A negative scale swaps the corners, hence the min and max below.
            const Vec3 a = low * scale, b = high * scale;
            // After the first hit each further box is refused, which ends the search quickly.
            return !overlaps && DistanceToBox(center, glm::min(a, b), glm::max(a, b)) < sphereRadius;
        },
        [&](const Triangle& t) {
            overlaps |= DistanceToTriangle(center, {t[0] * scale, t[1] * scale, t[2] * scale}) < sphereRadius;
        });
    return overlaps;
}

}  // namespace Engine
