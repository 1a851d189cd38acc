#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A free body of unit mass that forces move. It has no weight and bumps into nothing.
class RigidBody : public Component {
public:
    float drag = 0;  ///< the share of its speed lost per second

    static void Describe(Fields<RigidBody>& fields);
    void OnDisable() override;

    /// Acts during the next fixed step.
    void AddForce(Vec3 force);
    Vec3 velocity() const { return velocity_; }

    /// Advances every body that is in motion.
    static void StepAll(float seconds);

private:
    void Step(float seconds);

    Vec3 velocity_{0}, force_{0};
    Seat seat_;
};

}  // namespace Engine
