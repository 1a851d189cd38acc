#pragma once

#include <cmath>

/// Between a stake and its place on a slider that runs from 0 to 1. The work is done in whole thousandths, since single
/// precision would turn 251 diamonds into 250.
namespace Garvek::Stake {

inline int AmountAt(float position, int maximum) {
    return static_cast<int>(std::lrint(position * 1000.0)) * maximum / 1000;
}

/// Rounds up where `AmountAt` rounds down, so that a stake comes back from the slider as it went in.
inline float PositionOf(int amount, int maximum) {
    if (maximum <= 0) return 0;
    const int thousandths = (amount * 1000 + maximum - 1) / maximum;
    return static_cast<float>(thousandths) / 1000;
}

}  // namespace Garvek::Stake
