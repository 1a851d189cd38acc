#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Sets the time scale, and the fixed step with it so that a real second always holds as many steps.
inline void SetGameSpeed(float scale) {
    Time::SetScale(scale);
    if (scale > 0) Time::SetFixedStep(Time::defaultFixedStep * scale);
}

}  // namespace Garvek
