/*
 * Runs one pulling routine for each creep collider that enters the trigger and stops it when the
 * collider leaves.
 */
#include "combat/units/TornadoPull.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Garvek {

void TornadoPull::Describe(Fields<TornadoPull>& fields) {
    fields.Add("tornadoCentre", &TornadoPull::tornadoCentre)
        .Add("pullforce", &TornadoPull::pullforce)
        .Add("refreshRate", &TornadoPull::refreshRate);
}

void TornadoPull::OnTriggerEnter(Collider& other) {
    if (other.object().tag == "creep") pulls_.emplace_back(&other, StartRoutine(Pull(&other)));
}

// Also clears out entries whose collider no longer exists, for which no exit of their own may
// come.
void TornadoPull::OnTriggerExit(Collider& other) {
    std::erase_if(pulls_, [&](const auto& pull) {
        const bool ends = pull.first == &other || !pull.first;
        if (ends) StopRoutine(pull.second);
        return ends;
    });
}

Routine TornadoPull::Pull(Ref<Collider> creep) {
    const Ref<RigidBody> body = creep->GetComponent<RigidBody>();
    // Both references are tested again after each wait, since the body or the centre may have gone
    // meanwhile. The direction is worked out afresh for each pull.
    while (body && tornadoCentre) {
        const Vec3 inward = Normalized(tornadoCentre->transform().position() - body->transform().position());
        body->AddForce(inward * pullforce * Time::Delta());
        co_await WaitForSeconds(refreshRate);
    }
}

}  // namespace Garvek
