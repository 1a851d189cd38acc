/*
 * Works out world poses on demand. A change marks an object and its descendants stale, and the
 * next reading refreshes from the parent's world pose, which refreshes itself first if it must.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

// Undoes `TransformPoint` in reverse order: position, rotation, scale. The conjugate is the
// inverse only of a unit quaternion.
Vec3 Pose::InverseTransformPoint(Vec3 world) const {
    Vec3 local = glm::conjugate(rotation) * (world - position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
    return local;
}

Mat4 Pose::ToMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Transform::LookAt(Vec3 point) {
    if (!Coincide(point, position())) SetRotation(LookRotation(point - position()));
}

void Transform::MarkStale() {
    stale_ = true;
    for (SceneObject* child : object_.children())
        if (!child->transform().stale_) child->transform().MarkStale();
}

void Transform::Refresh() const {
    if (parent_) {
        const Pose& above = parent_->world();
        world_ = {above.TransformPoint(local_.position), above.rotation * local_.rotation, above.scale * local_.scale};
    } else {
        world_ = local_;
    }
    stale_ = false;
    // Counts refreshes rather than changes, so several changes between two readings raise it once.
    ++revision_;
}

}  // namespace Engine
