#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// A value that grows with the wave index and varies at random. Every reading spends one draw.
struct GenAttribute {
    float startValue = 1;
    float incrementRate = 1;
    float deviation = 0;                 ///< relative
    float limitMin = -1, limitMax = -1;  ///< a negative one does not count

    static void Describe(Fields<GenAttribute>& fields);

    /// Always 0.
    static GenAttribute Disabled() { return {.startValue = 0, .incrementRate = 0}; }

    float GetValue(int waveIdx) const;
    int GetValueInt(int waveIdx) const { return RoundToInt(GetValue(waveIdx)); }
};

}  // namespace Garvek
