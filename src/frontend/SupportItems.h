#pragma once

#include <string_view>

#include "level/Prelude.h"

namespace Garvek {

class Ability;

/// The support items as the menus show them.
namespace SupportItems {

/// The database's first item of that name, in any case; null when there is none.
const Ability* Find(std::string_view name);

/// Fills an information panel and shows it, unless there is no such item.
void ShowInformation(SceneObject& panel, std::string_view name);

}  // namespace SupportItems
}  // namespace Garvek
