#pragma once

#include <array>
#include <string_view>

#include "level/Prelude.h"

/// What the guides of the tutorial's menus have in common.
namespace Garvek::Guide {

/// The stock keys of the items that the tutorial level uses, in the order in which the player is led to them.
inline constexpr std::array<std::string_view, 2> supportItemNames{"skyhawk", "fireball"};
inline constexpr int wantedOfEach = 2;

/// The first of them that is `lacking`; empty when there is none.
std::string_view MissingItem(bool (*lacking)(std::string_view item));

/// Points at the box of `item`, if any, and no longer at the other's. Their boxes are the first children of `boxes`.
/// With `shutOther`, only the box pointed at can be pressed.
void PointAtItem(const SceneObject& boxes, std::string_view item, bool shutOther);

// Each passes over what a box lacks, as that of a locked tower does.
void SetPointedAt(SceneObject& box, bool pointedAt);
void SetOpen(SceneObject& box, bool open);

}  // namespace Garvek::Guide
