#pragma once

#include <string_view>

#include "level/Prelude.h"
#include "level/utilities/GameObjectTools.h"

namespace Garvek {

// For the parts that a scene may leave out; `ScreenParts` is for those that it must have.

inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The descendant of that name; null without one, or without a parent.
inline SceneObject* FindBelow(SceneObject* parent, std::string_view name) {
    return parent ? GameObjectTools::FindInChildren(name, parent) : nullptr;
}

}  // namespace Garvek
