#include "level/building/SelectIndicator.h"

#include "engine/render/ParticleSystem.h"

namespace Garvek {

void SelectIndicator::OnEnable() {
    ParticleSystem* particles = GetComponent<ParticleSystem>();
    if (!particles) return;
    particles->Stop();
    particles->startRotation = transform().eulerAngles().y * radiansPerDegree;
    particles->Play();
}

}  // namespace Garvek
