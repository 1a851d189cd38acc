/*
 * Turns the object step by step while `currentTimer` runs, then flips `sign` and waits for
 * `currentCD`. The initial `currentCD` delays the first sweep.
 */
#include "frontend/behaviours/OscillateRotate.h"

#include "engine/core/Random.h"

namespace Garvek {

void OscillateRotate::Describe(Fields<OscillateRotate>& fields) {
    fields.Add("axis", &OscillateRotate::axis)
        .Add("speed", &OscillateRotate::speed)
        .Add("rotateDuration", &OscillateRotate::rotateDuration)
        .Add("cooldown", &OscillateRotate::cooldown);
}

void OscillateRotate::OnStart() {
    sign = Random::Visual().Value() < 0.5f ? 1 : -1;
    // With a duration of 2 the first sweep lasts 1 second, the later ones 2, so the swing centres
    // on the starting pose.
    currentTimer = rotateDuration * 0.5f;  // it starts in the middle of a sweep
}

void OscillateRotate::OnFrame() {
    currentCD -= Time::Delta();
    if (currentCD > 0) return;
    currentTimer -= Time::Delta();
    if (currentTimer <= 0) {
        currentCD = cooldown;
        currentTimer = rotateDuration;
        sign = -sign;
    }
    transform().Rotate(DirectionOf(axis), speed * sign);
}

}  // namespace Garvek
