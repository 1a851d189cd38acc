#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// Position, rotation and scale. Scales multiply axis by axis down the hierarchy, so nothing is ever sheared.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 TransformPoint(Vec3 local) const { return position + rotation * (scale * local); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 ToMatrix() const;
};

/// Where an object stands. World values are worked out when asked for, and see every change at once.
class Transform {
public:
    explicit Transform(SceneObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Pose& local() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }

    void SetLocal(const Pose& pose) { Set(local_, pose); }
    void SetLocalPosition(Vec3 position) { Set(local_.position, position); }
    void SetLocalRotation(Quat rotation) { Set(local_.rotation, rotation); }
    void SetLocalScale(Vec3 scale) { Set(local_.scale, scale); }

    const Pose& world() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec3 position() const { return parent_ ? world().position : local_.position; }
    Quat rotation() const { return parent_ ? world().rotation : local_.rotation; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 forward() const { return rotation() * forwardAxis; }

    void SetPosition(Vec3 point) { SetLocalPosition(parent_ ? parent_->world().InverseTransformPoint(point) : point); }
    void SetRotation(Quat turn) { SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * turn : turn); }

    /// Moves along the world's axes.
    void Translate(Vec3 offset) { SetPosition(position() + offset); }
    /// Turns about an axis of the world.
    void Rotate(Vec3 axis, float degrees) { SetRotation(glm::normalize(AngleAxis(degrees, axis) * rotation())); }
    void LookAt(Vec3 point);

    /// Differs from its last reading whenever the world pose may, so that derived data can be cached.
    std::uint32_t revision() const {
        if (stale_) Refresh();
        return revision_;
    }

private:
    friend class SceneObject;

    template <class Value>
    void Set(Value& field, const Value& value) {
        field = value;
        if (!stale_) MarkStale();
    }
    void MarkStale();
    void Refresh() const;

    Pose local_;
    mutable bool stale_ = true;  ///< when set, so is every descendant's
    mutable std::uint32_t revision_ = 0;
    const Transform* parent_ = nullptr;
    mutable Pose world_;
    SceneObject& object_;
};

}  // namespace Engine
