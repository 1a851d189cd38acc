#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level/Prelude.h"
#include "support/TestApp.h"

namespace Garvek {

/// Where the object sits in the scene, which tells apart the many buttons of one name.
std::string PlaceOf(const SceneObject& object);

/// The middle of each widget at or below `area` (anywhere, for null) that takes the pointer there, by its place.
std::vector<std::pair<std::string, Vec2>> InReach(const SceneObject* area);

/// Readies a start of a scene, and gives the object below which the clicks go, or null for anywhere.
using Phase = std::function<SceneObject*()>;

/// Saves what a player some way into the game has: levels won, a name, towers, a level chosen and a support item.
void AsAPlayerSomeWayIn(TestApp& game);

/// Clicks each widget of `scene` in reach once, with a few letters into each input, as many as `mostClicks`. A popup in
/// front of all else, such as a help text that takes a click a sentence, is clicked on while nothing new comes into
/// reach. Each click that leaves the scene is followed by a new start of it, as is the first; `prepare` readies each
/// start, as well as a start of the scene anew such as Restart makes.
void ClickAround(TestApp& game, const std::string& scene, const Phase& prepare, int mostClicks = 60);

}  // namespace Garvek
