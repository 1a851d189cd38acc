#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A shape that queries find on its object's layer, while it is enabled. Shapes are in the object's local space.
class Collider : public Component {
public:
    /// A trigger is found by no query. It tells the `TriggerListener` of its object which colliders enter and leave it.
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    static void Describe(Fields<Collider>& fields);
    void OnEnable() override;
    void OnDisable() override;

    /// The distance at which the ray enters the shape. A ray that starts inside does not hit it.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;
    virtual bool Overlaps(Vec3 sphereCenter, float sphereRadius) const = 0;

    /// Unlike `isActiveAndEnabled`, it holds from a scene's first `OnCreate`, whatever the order of its objects.
    bool IsSolid() const { return enabled() && object().activeInHierarchy(); }

    static Roster<Collider>& All();
    /// Tells every trigger what has entered and left it since the last call.
    static void UpdateTriggers();

private:
    void UpdateVisitors();

    Seat seat_, triggerSeat_;
    std::vector<Ref<Collider>> visitors_;
};

class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;  ///< grows with the largest axis of the world scale

    static void Describe(Fields<SphereCollider>& fields);
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(Vec3 sphereCenter, float sphereRadius) const override;

    Vec3 WorldCenter() const;
    float WorldRadius() const;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};  ///< an axis may be 0, as for a quad

    static void Describe(Fields<BoxCollider>& fields);
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(Vec3 sphereCenter, float sphereRadius) const override;
};

}  // namespace Engine
