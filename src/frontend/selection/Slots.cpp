/*
 * The copy takes over the old slot's parent and place before that slot is discarded, so callers
 * must go on with the returned object.
 */
#include "frontend/selection/Slots.h"

#include "ui/items/ScreenParts.h"

namespace Garvek::Slots {

SceneObject& Replace(SceneObject& slot, const SceneObject& original) {
    SceneObject& successor = Instantiate(original, slot.parent());
    successor.SetSiblingIndex(slot.siblingIndex());
    ScreenParts::Discard(slot);
    return successor;
}

}  // namespace Garvek::Slots
