#pragma once

#include <algorithm>

#include "level/Prelude.h"

namespace Garvek {

/// Sets the time scale, and the fixed step with it so that a real second always holds as many steps.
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

}  // namespace Garvek
