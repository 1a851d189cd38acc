#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class SceneObject;

/// Turns the pointer's state into events for the widgets under it.
class PointerRouter {
public:
    /// Once a frame.
    void Dispatch();

    /// As the frame's events found it, so a press that hides its widget does not fall through to the world.
    bool IsOverWidget() const;

private:
    void Hover(SceneObject* hit, const PointerEvent& event);
    void Press(SceneObject* hit, const PointerEvent& event);
    void Drag(PointerEvent event);
    void Release(SceneObject* hit, const PointerEvent& event);
    void LetGo(const PointerEvent& event);

    Ref<SceneObject> hit_;
    std::vector<Ref<SceneObject>> hovered_;  ///< what was hit and its ancestors
    Ref<SceneObject> pressed_, dragTarget_;
    bool dragging_ = false, overWidget_ = false;
    Vec2 pressPoint_{0}, lastPoint_{0};
    std::int64_t frame_ = -1;
};

}  // namespace Engine
