/*
 * Turns saved progress into stars, names and sprites. The total adds up the stars of each reached
 * level at each difficulty, and the rank that follows from it picks the player's own star. No
 * result is kept, so each question reads the saved values anew.
 */
#include "level/navigation/GameUtility.h"

#include <array>

#include "level/navigation/LevelNameMapping.h"
#include "level/state/SavedKey.h"

namespace Garvek {

int GameUtility::GetBestStars(int level, int difficulty) {
    return GetStars(Saved().GetFloat(SavedKey::BestRatio(level, difficulty)));
}

int GameUtility::GetStarsTotal() {
    // The cap matters when the saved level lies beyond the campaign; at 0 the loop does not run.
    const int reached = std::min(GetHighestLevel(), LevelNameMapping::levelCount);
    int total = 0;
    for (int level = 1; level <= reached; ++level)
        for (int difficulty = 0; difficulty < difficultyCount; ++difficulty) total += GetBestStars(level, difficulty);
    return total;
}

int GameUtility::GetHighestLevel() { return Saved().GetInt(SavedKey::highestLevel); }

std::string GameUtility::GetDifficultyName(int d) {
    constexpr std::array<const char*, difficultyCount> names{"recruit", "soldier", "legend", "insane"};
    return d >= 0 && d < difficultyCount ? names[d] : "";
}

Asset<Sprite> GameUtility::GetStarSprite(int rank) {
    constexpr std::array looks{"Empty", "Bronze", "Silver", "Gold", "Insane"};
    if (rank < -1 || rank >= std::ssize(looks) - 1) return nullptr;
    // Ranks begin at -1, hence the shift: 180 stars are a share of 0.5, so rank 1, and `looks[2]`
    // is Silver.
    return LoadAsset<Sprite>(fmt::format("Materials/UISprites/UI_Assets_General/UI_Icon_Star{}", looks[rank + 1]));
}

Asset<Sprite> GameUtility::GetOwnStarSprite() { return GetStarSprite(GetRank(GetStarsTotal())); }

}  // namespace Garvek
