#pragma once

#include "engine/platform/Store.h"
#include "level/navigation/GameUtility.h"
#include "level/state/SavedKey.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

/// The fourth difficulty opens, level by level, with three stars on the third.
inline bool IsInsaneOpen(int level) { return GameUtility::GetBestStars(level, 2) == GameUtility::maxStars; }

/// Shows the player's experience and stars at the top of a selection screen.
inline void ShowProgressHeader() {
    ScreenParts::SetNumber(ScreenParts::Part("ScoreBox"), Saved().GetInt(SavedKey::score));
    ScreenParts::SetNumber(ScreenParts::Part("TopStarBox"), GameUtility::GetStarsTotal());
}

}  // namespace Garvek
