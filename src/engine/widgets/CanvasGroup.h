#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades and disables its object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    static void Describe(Fields<CanvasGroup>& fields);
    void OnEnable() override;
    void OnDisable() override;

    /// Whether every group on and above the object is interactable.
    static bool AllowsInput(const SceneObject& object);
};

}  // namespace Engine
