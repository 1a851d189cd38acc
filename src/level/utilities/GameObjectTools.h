#pragma once

#include <string_view>

#include "level/Prelude.h"

namespace Garvek {

/// Finds scene objects by name, inactive ones too.
class GameObjectTools {
public:
    /// In "A/B/C", only the first object named A is followed, through direct children.
    static SceneObject* Find(std::string_view name);
    /// Depth first; a child's descendants come before the child itself.
    static SceneObject* FindInChildren(std::string_view childName, const SceneObject* parent);

    /// The object itself is not searched.
    template <class T>
    static T* GetComponentInParents(const SceneObject* obj) {
        return obj->parent() ? obj->parent()->GetComponentInAncestors<T>() : nullptr;
    }

    /// The first `T` on or below the object of that name.
    template <class T>
    static T* FindComponent(std::string_view name) {
        const SceneObject* object = FindInScene(name);
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }

    // Each does nothing when the scene lacks the object.
    static void ShowNumber(std::string_view name, int number);
    static void SetActive(std::string_view name, bool active);

private:
    /// Never a template, which a change would spoil for the rest of the run.
    static SceneObject* FindInScene(std::string_view name);
};

}  // namespace Garvek
