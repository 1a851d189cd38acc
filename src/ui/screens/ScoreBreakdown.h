#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// How the score of one end of a level is made up.
struct ScoreBreakdown {
    int collected = 0, coinsLeft = 0, difficultyBonus = 0, completionBonus = 0;

    /// A difficulty outside 0..3 earns neither bonus.
    static ScoreBreakdown Of(int collected, int coinsLeft, int difficulty, bool won);

    int subtotal() const { return SaturatingAdd(collected, coinsLeft); }
    int total() const { return SaturatingAdd(collected, booked()); }
    /// What the end of the level adds to the score, which holds the collected points already.
    int booked() const { return SaturatingAdd(SaturatingAdd(coinsLeft, difficultyBonus), completionBonus); }
};

}  // namespace Garvek
