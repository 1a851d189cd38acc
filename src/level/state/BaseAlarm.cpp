/*
 * Compares each reported life with the one before, so that gains do not set off the alarm.
 */
#include "level/state/BaseAlarm.h"

#include "engine/animation/Animator.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"

namespace Garvek {

void BaseAlarm::OnStart() {
    lastLife_ = GameControl::GetLife();
    onLifeChangedE.Subscribe(this, &BaseAlarm::OnLifeChanged);
}

void BaseAlarm::OnLifeChanged(int life) {
    // The exchange stores the new life and returns the old: 10 to 9 triggers, 9 to 10 does not.
    if (life < std::exchange(lastLife_, life)) object().GetOrAddComponent<Animator>().SetTrigger("Hit");
}

}  // namespace Garvek
