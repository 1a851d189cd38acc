#pragma once

#include "frontend/behaviours/Axis.h"
#include "level/Prelude.h"

namespace Garvek {

/// Sweeps its object one way and the other about an axis of the world, with a pause at each end.
class OscillateRotate : public Component {
public:
    Axis axis = Axis::X;
    float speed = 1;  ///< degrees a frame
    float rotateDuration = 2;
    float cooldown = 1;

    static void Describe(Fields<OscillateRotate>& fields);
    void OnStart() override;
    void OnFrame() override;

private:
    float sign = 1;
    float currentCD = 0.5f;
    float currentTimer = 0;
};

}  // namespace Garvek
