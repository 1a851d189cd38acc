/*
 * Moves bodies by the forces gathered between steps; a body is in the roster from its first force
 * until it comes to rest or is disabled.
 */
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

Roster<RigidBody> movingBodies;

}  // namespace

void RigidBody::Describe(Fields<RigidBody>& fields) { fields.Add("drag", &RigidBody::drag); }

void RigidBody::OnDisable() {
    velocity_ = force_ = origin;
    movingBodies.Remove(seat_);
}

void RigidBody::AddForce(Vec3 force) {
    if (!isActiveAndEnabled()) return;
    force_ += force;
    movingBodies.Add(this, seat_);
}

void RigidBody::StepAll(float seconds) {
    movingBodies.ForEach([seconds](RigidBody& body) { body.Step(seconds); });
}

void RigidBody::Step(float seconds) {
    // Forces act once, hence the exchange. Drag 2 over 0.02 seconds keeps 0.96 of the speed; the
    // clamp stops strong drag from reversing it.
    velocity_ = (velocity_ + std::exchange(force_, origin) * seconds) * Clamp01(1 - drag * seconds);
    transform().Translate(velocity_ * seconds);
    if (Coincide(velocity_, origin)) movingBodies.Remove(seat_);
}

}  // namespace Engine
