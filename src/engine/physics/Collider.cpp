/*
 * Keeps colliders in a roster and answers ray and sphere tests for spheres and boxes, in world
 * units, from the object's pose at the time of the call. Enabled triggers sit in a second roster.
 * UpdateTriggers walks it, and each trigger with a listener first drops the visitors that have
 * left, then searches the full roster for solid spheres that have come in. Remembering visitors
 * between passes turns a lasting overlap into one enter call; disabling a trigger forgets them
 * without an exit call.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

Roster<Collider> triggers;

/// A box in the frame of its own axes, at the scale of the world.
struct BoxFrame {
    explicit BoxFrame(const BoxCollider& box) {
        const Pose& pose = box.transform().world();
        center = pose.TransformPoint(box.center);
        // A unit quaternion's conjugate is its inverse. It turns without scaling, so lengths in
        // this frame stay those of the world.
        toLocal = glm::conjugate(pose.rotation);
        // A mirrored scale must not give a negative extent: size 2 at scale -3 makes 3.
        halfSize = glm::abs(box.size * pose.scale) * 0.5f;
    }

    Vec3 center, halfSize;
    Quat toLocal;
};

}  // namespace

Collider::Collider() { All().Add(this, seat_); }
Collider::~Collider() { All().Remove(seat_); }

void Collider::Describe(Fields<Collider>& fields) { fields.Add("isTrigger", &Collider::isTrigger); }

Roster<Collider>& Collider::All() {
    static Roster<Collider> colliders;
    return colliders;
}

void Collider::OnEnable() {
    // Read at enabling for this roster, whereas the queries in Physics read it on each call.
    if (isTrigger) triggers.Add(this, triggerSeat_);
}

void Collider::OnDisable() {
    triggers.Remove(triggerSeat_);
    visitors_.clear();
}

void Collider::UpdateTriggers() {
    triggers.ForEach([](Collider& trigger) { trigger.UpdateVisitors(); });
}

void Collider::UpdateVisitors() {
    auto* listener = GetComponent<TriggerListener>();
    if (!listener) return;
    // A sphere that is itself a trigger counts as well.
    const auto isInside = [this](const Collider& other) {
        const auto* sphere = other.IsSolid() ? dynamic_cast<const SphereCollider*>(&other) : nullptr;
        return sphere && sphere != this && Overlaps(sphere->WorldCenter(), sphere->WorldRadius());
    };

    // A listener may switch this trigger off, which empties the list.
    for (std::size_t i = visitors_.size(); i-- > 0 && i < visitors_.size();) {
        Collider* visitor = visitors_[i];
        if (visitor && isInside(*visitor)) continue;
        // Erased before the call, which may clear the list. If that happens at i = 2, the loop
        // goes on to 1, finds 1 < 0 false and stops.
        visitors_.erase(visitors_.begin() + static_cast<std::ptrdiff_t>(i));
        if (visitor) listener->OnTriggerExit(*visitor);
    }
    All().ForEach([&](Collider& other) {
        // The listener may disable this trigger midway, so that is asked again for each collider;
        // the count prevents a second enter call.
        if (!isActiveAndEnabled() || !isInside(other) || std::count(visitors_.begin(), visitors_.end(), &other) > 0)
            return;
        visitors_.emplace_back(&other);
        listener->OnTriggerEnter(other);
    });
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>().Add("center", &SphereCollider::center).Add("radius", &SphereCollider::radius);
}

Vec3 SphereCollider::WorldCenter() const { return transform().world().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    const Vec3 scale = glm::abs(transform().world().scale);
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Vec3 toCenter = WorldCenter() - ray.start;
    const float along = glm::dot(toCenter, ray.direction), reach = WorldRadius();
    // Half the chord, squared; the ray's direction must have length 1. From 5 before the centre of
    // a sphere of radius 1, straight at it, along is 5, this is 1 and the distance is 4.
    const float depthSquared = reach * reach - SquaredLength(toCenter - ray.direction * along);
    if (depthSquared < 0) return std::nullopt;
    const float distance = along - std::sqrt(depthSquared);
    return distance >= 0 && distance <= maxDistance ? std::optional(distance) : std::nullopt;
}

bool SphereCollider::Overlaps(Vec3 sphereCenter, float sphereRadius) const {
    // Strict, so shapes that just touch do not overlap.
    return Distance(WorldCenter(), sphereCenter) < WorldRadius() + sphereRadius;
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const BoxFrame box(*this);
    const Span span =
        SpanInBox({box.toLocal * (ray.start - box.center), box.toLocal * ray.direction}, -box.halfSize, box.halfSize);
    return span.enter <= span.leave && span.enter >= 0 && span.enter <= maxDistance ? std::optional(span.enter)
                                                                                    : std::nullopt;
}

bool BoxCollider::Overlaps(Vec3 sphereCenter, float sphereRadius) const {
    const BoxFrame box(*this);
    return DistanceToBox(box.toLocal * (sphereCenter - box.center), -box.halfSize, box.halfSize) < sphereRadius;
}

}  // namespace Engine
