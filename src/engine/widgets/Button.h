#pragma once

#include <vector>

#include "engine/assets/Action.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Graphic;

/// Raises `onClick` on a click. While it is not interactable, it and everything below it are drawn dimmed.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    std::vector<Action> actions;    ///< bound in content; they run before `onClick`
    Ref<Graphic> graphic;           ///< lit by hover and press; by default the object's own
    Ref<SceneObject> selectedMark;  ///< shown while the button is selected
    Event<> onClick;

    static void Describe(Fields<Button>& fields);
    void OnCreate() override;
    void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnClick(const PointerEvent& event) override;

    /// Makes this the interface's one selected control, as a press does to a button with a `selectedMark`.
    void Select();
    bool IsSelected() const;

    /// The factor on the colour of `graphic`.
    float Brightness() const;

private:
    bool TakesInput() const;
    void ShowSelection();

    bool hovered_ = false, pressed_ = false;
};

}  // namespace Engine
