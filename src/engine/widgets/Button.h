#pragma once

#include <vector>

#include "engine/assets/Action.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    std::vector<Action> actions;  ///< bound in content; they run before `onClick`
    Event<> onClick;

    static void Describe(Fields<Button>& fields);

    /// Makes this the interface's one selected control, as a press does.
    void Select();
    bool IsSelected() const;
};

}  // namespace Engine
