/*
 * Runs scene queries by passing over the roster of colliders, keeping those on the wanted layers
 * that are solid and no trigger, and asking each for its own shape test. Step advances the bodies
 * and then the triggers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachOn(LayerMask layers, Visit visit) {
    Collider::All().ForEach([&](Collider& collider) {
        if (layers & MaskOf(collider.object().layer) && collider.IsSolid() && !collider.isTrigger) visit(collider);
    });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachOn(layers, [&](Collider& collider) {
        // The nearest hit so far becomes the limit, so farther colliders can give up early.
        const auto distance = collider.Raycast(ray, nearest ? nearest->distance : maxDistance);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {&collider, ray.At(*distance), *distance};
    });
    return nearest;
}

bool Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // Coinciding points have no direction to normalise, and count as unobstructed.
    return !Coincide(from, to) && Raycast({from, Normalized(to - from)}, Distance(from, to), layers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    ForEachOn(layers, [&](Collider& collider) {
        if (collider.Overlaps(center, radius)) found.push_back(&collider);
    });
    return found;
}

void Physics::Step(float seconds) {
    // Bodies move first, so that triggers judge the new positions.
    RigidBody::StepAll(seconds);
    Collider::UpdateTriggers();
}

void RegisterPhysicsComponents() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<SphereCollider>("SphereCollider");
}

}  // namespace Engine
