#pragma once

#include "engine/platform/Store.h"
#include "level/navigation/GameUtility.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"

namespace Garvek {

/// The fourth difficulty opens, level by level, with three stars on the third.
inline bool IsInsaneOpen(int level) { return GameUtility::GetBestStars(level, 2) == GameUtility::maxStars; }

/// Shows the player's experience and stars at the top of a selection screen.
inline void ShowProgressHeader() {
    GameObjectTools::ShowNumber("ScoreBox", Saved().GetInt(SavedKey::score));
    GameObjectTools::ShowNumber("TopStarBox", GameUtility::GetStarsTotal());
}

}  // namespace Garvek
