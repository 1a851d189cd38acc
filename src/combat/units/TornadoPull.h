#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "level/Prelude.h"

namespace Garvek {

/// Beside a trigger: draws the creeps inside it toward a centre. A creep without a rigid body is left alone.
class TornadoPull : public Component, public TriggerListener {
public:
    Ref<SceneObject> tornadoCentre;
    float pullforce = 0;
    float refreshRate = 0;  ///< seconds between pulls

    static void Describe(Fields<TornadoPull>& fields);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Pull(Ref<Collider> creep);

    std::vector<std::pair<Ref<Collider>, RoutineHandle>> pulls_;
};

}  // namespace Garvek
