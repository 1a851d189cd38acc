#pragma once

#include <string>

#include "level/Prelude.h"

namespace Engine {
class CanvasGroup;
class Rect;
}  // namespace Engine

namespace Garvek {

/// What the interface's screens share. The component only runs the fades.
class UI : public Component {
public:
    static void Init();

    /// Reference units per screen pixel.
    static float GetScaleFactor();
    /// `inputID` is a finger's position among the touches, or negative for the pointer.
    static bool IsCursorOnUI(int inputID = -1);

    /// A copy beside `src`. It keeps the name of `src` when `name` is empty.
    static SceneObject* Clone(const SceneObject* src, const std::string& name = "", Vec3 posOffset = origin);
    /// 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    static Vec3 GetCorner(const Rect* rect, int corner = 0);

    /// The position of the button whose `rootObj` is `uiObj`; 0 when there is none.
    template <class Buttons>
    static int GetItemIndex(const SceneObject* uiObj, const Buttons& buttons) {
        const auto found = std::ranges::find_if(buttons, [&](auto& button) { return button.rootObj == uiObj; });
        return found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin());
    }

    static Wait WaitForRealSeconds(float time) { return Engine::WaitForRealSeconds(time); }

    // On the real clock. `obj` is activated before a fade in and deactivated after a fade out.
    static RoutineHandle FadeIn(CanvasGroup* group, float duration = 0.25f, SceneObject* obj = nullptr);
    static RoutineHandle FadeOut(CanvasGroup* group, float duration = 0.25f, SceneObject* obj = nullptr);
    /// A fade never stops another by itself.
    static void StopFade(RoutineHandle fade);

private:
    static inline Ref<UI> instance_;
};

}  // namespace Garvek
