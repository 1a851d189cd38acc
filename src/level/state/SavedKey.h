#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/platform/Store.h"

/// The keys of the saved values that more than one part of the game uses.
namespace Garvek::SavedKey {

inline constexpr auto highestLevel = "highestLevel";
inline constexpr auto score = "Score";
inline constexpr auto diamond = "Diamond";

inline constexpr auto playerUid = "PlayerUID";  ///< the public id
inline constexpr auto user = "User";
inline constexpr auto country = "country";
inline constexpr auto uid = "uid";  ///< the backend's id
inline constexpr auto isDirty = "IsDirty";

inline constexpr auto volume = "volume";          ///< 1 when missing
inline constexpr auto musicState = "musicstate";  ///< 1 when missing

inline constexpr auto nextScene = "nextScene";
inline constexpr auto textLevelName = "textLevelName";
inline constexpr auto difficulty = "difficulty";
inline constexpr auto selectedTower = "selectedTower";
inline constexpr auto shopOrigin = "from-origin-to-shop";  ///< "main", "tower-select" or "difficulty"
inline constexpr auto backToScene = "backToScene";

inline constexpr auto scene = "scene";
inline constexpr auto scoreOnStart = "ScoreOnStart";
inline constexpr auto resetTotal = "ResetTotal";
inline constexpr auto tempStars = "tempStars";
inline constexpr auto tempDiamondsRewards = "tempDiamondsRewards";

/// The best share of life that a level was ended with.
inline std::string BestRatio(int level, int grade) { return fmt::format("difficulty{}.{}", level, grade); }

/// Set once star 1, 2 or 3 has paid its diamonds.
inline std::string StarReward(int level, int grade, int star) {
    return fmt::format("starReward.level{}.difficulty{}.star{}", level, grade, star);
}

}  // namespace Garvek::SavedKey
