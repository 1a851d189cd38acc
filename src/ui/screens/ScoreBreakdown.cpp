/*
 * Splits the score of a level into its parts, with both bonuses looked up by difficulty.
 */
#include "ui/screens/ScoreBreakdown.h"

#include <array>

namespace Garvek {

ScoreBreakdown ScoreBreakdown::Of(int collected, int coinsLeft, int difficulty, bool won) {
    constexpr std::array bonusShares{0.0, 0.25, 0.5, 1.0};
    constexpr std::array completionBonuses{500, 1000, 2000, 4000};

    ScoreBreakdown score{.collected = collected, .coinsLeft = coinsLeft};
    if (difficulty < 0 || difficulty >= std::ssize(bonusShares)) return score;
    // The cast drops the fraction: at difficulty 1 a subtotal of 1001 earns 250.
    score.difficultyBonus = static_cast<int>(score.subtotal() * bonusShares[difficulty]);
    score.completionBonus = won ? completionBonuses[difficulty] : 0;
    return score;
}

}  // namespace Garvek
