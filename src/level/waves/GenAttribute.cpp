/*
 * Computes a wave's figure as a straight line over the index, scaled by a random share and then
 * limited.
 */
#include "level/waves/GenAttribute.h"

#include "engine/core/Random.h"

namespace Garvek {

void GenAttribute::Describe(Fields<GenAttribute>& fields) {
    fields.Add("startValue", &GenAttribute::startValue)
        .Add("incrementRate", &GenAttribute::incrementRate)
        .Add("deviation", &GenAttribute::deviation)
        .Add("limitMin", &GenAttribute::limitMin)
        .Add("limitMax", &GenAttribute::limitMax);
}

float GenAttribute::GetValue(int waveIdx) const {
    const float variation = Random::Game().Range(-deviation, deviation);
    const float value = (startValue + incrementRate * static_cast<float>(waveIdx)) * (1 + variation);
    // With start 10, rate 2 and deviation 0.1, wave 3 gives 14.4 to 17.6, and a maximum of 15 cuts
    // that off. A limit of 0 does count.
    return Clamp(value, limitMin >= 0 ? limitMin : -infinity, limitMax >= 0 ? limitMax : infinity);
}

}  // namespace Garvek
