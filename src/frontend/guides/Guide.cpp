/*
 * Leads the player to one item's box by arrow and animation, and can shut the other boxes. The
 * result of `MissingItem` suits `PointAtItem`: an empty one points at nothing.
 */
#include "frontend/guides/Guide.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/widgets/Button.h"

namespace Garvek::Guide {

std::string_view MissingItem(bool (*lacking)(std::string_view item)) {
    const auto item = std::ranges::find_if(supportItemNames, lacking);
    return item != supportItemNames.end() ? *item : "";
}

void PointAtItem(const SceneObject& boxes, std::string_view item, bool shutOther) {
    const auto all = boxes.children();
    // Children beyond the number of item names are left untouched.
    for (SceneObject* box : all.first(std::min(all.size(), supportItemNames.size()))) {
        // The empty test is needed because every name contains an empty text. Only the box's name
        // is lowered, so `item` must be lower case already.
        const bool isTarget = !item.empty() && Contains(ToLower(box->name), item);
        SetPointedAt(*box, isTarget);
        if (shutOther) SetOpen(*box, isTarget);
    }
}

void SetPointedAt(SceneObject& box, bool pointedAt) {
    if (SceneObject* arrow = box.FindChild("ArrowTutorial")) arrow->SetActive(pointedAt);
    if (auto* animator = box.GetComponent<Animator>()) animator->SetEnabled(pointedAt);
}

void SetOpen(SceneObject& box, bool open) {
    if (SceneObject* shade = box.FindChild("DisableLayer")) shade->SetActive(!open);
    if (auto* button = box.GetComponent<Button>()) button->SetEnabled(open);
}

}  // namespace Garvek::Guide
