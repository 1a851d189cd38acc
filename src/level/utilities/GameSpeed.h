#pragma once

#include <algorithm>

#include "level/Prelude.h"

namespace Garvek {

/// Sets the time scale, and the fixed step with it so that a real second always holds as many steps. Only a
/// `ClockHolder` and a scene change, which ends every holder, set the clock with this; a control in the level uses
/// `SetGameSpeedUnlessHeld`.
inline void SetGameSpeed(float scale) {
    Time::SetScale(scale);
    if (scale > 0) Time::SetFixedStep(Time::defaultFixedStep * scale);
}

/// A component that stops the clock while it is open and gives it back as it found it when it closes, so that
/// nothing else may set the clock meanwhile.
class ClockHolder {
public:
    virtual bool HoldsClock() const = 0;

protected:
    ~ClockHolder() = default;
};

inline bool ClockIsHeld() {
    return std::ranges::any_of(Scene::FindComponents<ClockHolder>(), &ClockHolder::HoldsClock);
}

/// How every control in the level that sets the clock (the pause and speed buttons, and the pause button's key)
/// sets it: not at all while a `ClockHolder` holds it, which is left to give it back as it found it, whether or not
/// anything covers the control. Says whether it did.
inline bool SetGameSpeedUnlessHeld(float scale) {
    if (ClockIsHeld()) return false;
    SetGameSpeed(scale);
    return true;
}

}  // namespace Garvek
