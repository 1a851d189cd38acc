#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Adds one fixed step of `perSecond` to `store`, and takes the whole units out of it once it holds more than one.
inline int Regenerate(float& store, float perSecond) {
    store += perSecond * Time::Delta();
    if (store <= 1) return 0;
    const int whole = FloorToInt(store);
    store -= static_cast<float>(whole);
    return whole;
}

}  // namespace Garvek
