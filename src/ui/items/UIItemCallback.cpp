/*
 * Passes each pointer event on to its callback, together with the item's own object and, for a
 * press or release, the pointer's id. UIObject::SetCallback fills in the callbacks.
 */
#include "ui/items/UIItemCallback.h"

namespace Garvek {
namespace {

// Takes a copy, because a callback may replace itself.
template <class Function, class... Args>
void CallIfSet(Function callback, Args&... args) {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (callback) callback(args...);
}

}  // namespace

void UIItemCallback::Describe(Fields<UIItemCallback>& fields) {
    fields.Add("useCustomClip", &UIItemCallback::useCustomClip)
        .Add("enterClip", &UIItemCallback::enterClip)
        .Add("downClip", &UIItemCallback::downClip);
}

void UIItemCallback::OnPointerEnter(const PointerEvent&) { CallIfSet(enterCB, object()); }
void UIItemCallback::OnPointerExit(const PointerEvent&) { CallIfSet(exitCB, object()); }
void UIItemCallback::OnPointerDown(const PointerEvent& event) { CallIfSet(downCB, object(), event.pointerId); }
void UIItemCallback::OnPointerUp(const PointerEvent& event) { CallIfSet(upCB, object(), event.pointerId); }

}  // namespace Garvek
