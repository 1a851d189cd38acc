/*
 * Runs fades, tests whether a finger or the pointer is on a widget, and copies scene objects. The
 * fades are routines of one `UI` component, created on first use, and not of the object they fade.
 */
#include "level/utilities/UI.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Widgets.h"
#include "ui/input/UIControl.h"

namespace Garvek {
namespace {

Routine Fade(Ref<CanvasGroup> group, float from, float to, float duration, Ref<SceneObject> obj) {
    if (obj && to > 0) obj->SetActive(true);
    // A fade out over 0.25 s with frames of 0.1 s sets the alpha to 1, 0.6 and 0.2, then the line
    // after the loop sets 0. With a duration of 0 or less only that last step happens.
    for (float progress = 0; group && duration > 0 && progress < 1;) {
        group->alpha = Lerp(from, to, progress);
        progress += Time::RealDelta() / duration;
        co_await NextFrame();
    }
    if (group) group->alpha = to;
    if (obj && to <= 0) obj->SetActive(false);
}

}  // namespace

void UI::Init() {
    if (!instance_) instance_ = &CreateObject("UI_Utility").AddComponent<UI>();
}

float UI::GetScaleFactor() { return UIControl::GetScaleReferenceWidth() / Canvas::width / Canvas::ScaleFactor(); }

bool UI::IsCursorOnUI(int inputID) {
    if (inputID < 0) return Widgets::IsPointerOverWidget();
    const std::span<const Touch> touches = Input::Touches();
    // A finger position beyond the current touches counts as not on the interface.
    return inputID < std::ssize(touches) && Widgets::HitTest(touches[inputID].position);
}

SceneObject* UI::Clone(const SceneObject* src, const std::string& name, Vec3 posOffset) {
    SceneObject& copy = Instantiate(*src, src->parent());
    copy.name = name.empty() ? src->name : name;
    if (posOffset != origin) copy.transform().SetLocalPosition(src->transform().localPosition() + posOffset);
    return &copy;
}

Vec3 UI::GetCorner(const Rect* rect, int corner) { return rect->WorldCorner(corner); }

RoutineHandle UI::FadeIn(CanvasGroup* group, float duration, SceneObject* obj) {
    Init();
    return instance_->StartRoutine(Fade(group, 0, 1, duration, obj));
}

RoutineHandle UI::FadeOut(CanvasGroup* group, float duration, SceneObject* obj) {
    Init();
    return instance_->StartRoutine(Fade(group, 1, 0, duration, obj));
}

// The alpha stays where the fade had brought it, and a fade out no longer deactivates its object.
void UI::StopFade(RoutineHandle fade) {
    if (instance_) instance_->StopRoutine(fade);
}

}  // namespace Garvek
