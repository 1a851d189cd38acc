#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

/// Questions about the player's progress.
class GameUtility {
public:
    static constexpr int difficultyCount = 4;
    static constexpr int maxStars = 3;

    /// What a level ended with this share of life is worth.
    static constexpr int GetStars(float ratio) { return ratio >= 0.92f ? 3 : ratio >= 0.62f ? 2 : ratio > 0 ? 1 : 0; }
    /// The stars of the saved best result.
    static int GetBestStars(int level, int difficulty);
    static int GetStarsTotal();
    static int GetHighestLevel();
    static std::string GetDifficultyName(int d);

    /// From -1 to 3, by the share of the campaign's 360 stars.
    static constexpr int GetRank(int starsTotal) {
        const float share = static_cast<float>(starsTotal) / 360;
        return share >= 0.95f ? 3 : share >= 0.7f ? 2 : share >= 0.45f ? 1 : share >= 0.2f ? 0 : -1;
    }
    /// -1 is the empty star, 0 to 3 go from bronze to insane; null for any other rank.
    static Asset<Sprite> GetStarSprite(int rank);
    static Asset<Sprite> GetOwnStarSprite();

    static bool IsTutorialScene() { return Scene::Name().ends_with("TUT"); }
};

}  // namespace Garvek
