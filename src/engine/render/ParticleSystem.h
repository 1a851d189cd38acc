#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Emits particles from its object, starting over whenever it is enabled.
class ParticleSystem : public Component {
public:
    float startRotation = 0;  ///< radians

    static void Describe(Fields<ParticleSystem>& fields);

    void Play();
    void Stop();
};

}  // namespace Engine
