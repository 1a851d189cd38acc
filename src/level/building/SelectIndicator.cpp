/*
 * Stops the particle system before changing its start rotation, then plays it again, so that the
 * new heading applies from the restart.
 */
#include "level/building/SelectIndicator.h"

#include "engine/render/ParticleSystem.h"

namespace Garvek {

void SelectIndicator::OnEnable() {
    ParticleSystem* pSystem = GetComponent<ParticleSystem>();
    if (!pSystem) return;
    pSystem->Stop();
    pSystem->startRotation = transform().eulerAngles().y * radiansPerDegree;
    pSystem->Play();
}

}  // namespace Garvek
