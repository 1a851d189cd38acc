#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Collider;

using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// For a component beside a trigger. It hears of sphere colliders, after each fixed step; one that is disabled inside
/// the trigger leaves it, and one that is destroyed is forgotten.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

namespace Physics {

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask layers = allLayers);
bool Linecast(Vec3 from, Vec3 to, LayerMask layers = allLayers);
/// In the order in which the colliders were made.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = allLayers);

/// Moves the bodies and reports to the triggers; the frame loop calls it after each fixed step.
void Step(float seconds);

}  // namespace Physics

/// Lets content name the components of this folder.
void RegisterPhysicsComponents();

}  // namespace Engine
