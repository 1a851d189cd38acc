#pragma once

#include "ui/items/ScreenParts.h"

namespace Garvek {

/// The box of that tower in the list of tower selection.
inline SceneObject& TowerBox(std::string_view title) {
    for (SceneObject* box : ScreenParts::Part("Content").children())
        if (ScreenParts::TextOf(ScreenParts::Part(*box, "Title")) == title) return *box;
    throw std::runtime_error(fmt::format("the list has no {}", title));
}

/// The names of a selection screen's slots, with "-" for an empty one.
inline std::vector<std::string> SlotNames() {
    std::vector<std::string> names;
    for (const SceneObject* slot : ScreenParts::Part("SlotRow").children())
        names.push_back(slot->name.starts_with("Empty") ? "-" : slot->name);
    return names;
}

/// The boxes that a tutorial's guide points at.
inline std::vector<SceneObject*> PointedAt() {
    return Scene::FindObjects([](const SceneObject& box) {
        const SceneObject* arrow = box.FindChild("ArrowTutorial");
        return arrow && arrow->activeSelf();
    });
}

}  // namespace Garvek
