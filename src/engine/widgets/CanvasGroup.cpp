/*
 * Notes an enabled group in its object's rectangle, where others can find it, and answers whether
 * input may reach an object.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/widgets/Rect.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha).Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksPointer", &CanvasGroup::blocksPointer);
}

void CanvasGroup::OnEnable() { Rect::Ensure(object()).parts.group = this; }

void CanvasGroup::OnDisable() {
    if (Rect* rect = Rect::Of(object())) rect->parts.group = nullptr;
}

bool CanvasGroup::AllowsInput(const SceneObject& object) {
    // The walk starts with the object itself. An ancestor without a rectangle is passed over and
    // does not end it.
    for (const SceneObject* step = &object; step; step = step->parent()) {
        const Rect* rect = Rect::Of(*step);
        if (rect && rect->parts.group && !rect->parts.group->interactable) return false;
    }
    return true;
}

}  // namespace Engine
