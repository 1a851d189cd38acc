#pragma once

#include <functional>

#include "level/Prelude.h"

namespace Garvek {

/// Hears that the pointer entered or left an item.
using Callback = std::function<void(SceneObject& uiObj)>;
/// Hears of a press or a release on an item.
using CallbackInputDependent = std::function<void(SceneObject& uiObj, int pointerID)>;

}  // namespace Garvek
