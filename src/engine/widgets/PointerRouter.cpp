/*
 * Compares the pointer with the last frame and sends the differences to components on the widgets.
 * Each frame it finds the object under the pointer, settles hovering, then handles a press or a
 * running drag, then a release, and last the wheel. Press and drag targets are chosen separately
 * at the press and remembered until the release. Once a drag begins there is no click any more.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"

namespace Engine {
namespace {

constexpr PointerButton primary = PointerButton::Primary;
constexpr float dragThreshold = 10;  // canvas units

/// An exit, a release and the end of a drag reach an object that has been hidden meanwhile, so that they always pair
/// up.
enum class Reach { Active, HiddenToo };

template <class Handler>
void Send(SceneObject* target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Active) {
    // Checked once, before any handler runs, so one that hides the object does not keep its other
    // components from hearing the event.
    if (!target || (reach == Reach::Active && !target->activeInHierarchy())) return;
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < target->components().size(); ++i) {
        Component* component = target->components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->enabled())
            (handler->*method)(event);
    }
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    for (; object; object = object->parent())
        for (const auto& component : object->components())
            if (component->enabled() && dynamic_cast<Handler*>(component.get())) return object;
    return nullptr;
}

/// A finger is nowhere once it has lifted.
SceneObject* UnderPointer() {
    // The frame of the release still counts as present, or a tap would find nothing to click.
    const bool present = !Input::PointerIsTouch() || Input::IsHeld(primary) || Input::WasReleased(primary);
    return present ? Widgets::HitTest(Input::PointerPosition()) : nullptr;
}

}  // namespace

void PointerRouter::Dispatch() {
    const Vec2 point = Input::PointerPosition();
    const PointerEvent event{Input::PointerIsTouch() ? 0 : -1, point, point - lastPoint_, Input::Wheel()};
    SceneObject* hit = UnderPointer();
    lastPoint_ = point;
    // Noted before any handler runs, since handlers may hide what was hit.
    overWidget_ = hit != nullptr;
    frame_ = Time::Frame();

    Hover(hit, event);
    if (Input::WasPressed(primary))
        Press(hit, event);
    else if (dragTarget_)
        Drag(event);
    if (Input::WasReleased(primary)) {
        Release(hit, event);
        // Comes after the release, so the exits follow the click.
        if (Input::PointerIsTouch()) Hover(nullptr, event);
    }
    if (event.wheel != 0) Send(Nearest<WheelHandler>(hit), &WheelHandler::OnWheel, event);
}

bool PointerRouter::IsOverWidget() const { return frame_ == Time::Frame() ? overWidget_ : UnderPointer() != nullptr; }

void PointerRouter::Hover(SceneObject* hit, const PointerEvent& event) {
    // With nothing hit now or before, it still goes on while `hovered_` holds objects, so that
    // they get their exits.
    if (hit_ == hit && (hit || hovered_.empty())) return;
    hit_ = hit;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->parent()) now.emplace_back(object);
    const auto before = std::exchange(hovered_, now);

    const auto holds = [](const auto& list, const auto& object) { return std::ranges::count(list, object) > 0; };
    // Ancestors common to both lists hear nothing. Going from one button to another in the same
    // panel sends an exit to the first and an enter to the second, but none to the panel.
    for (const auto& object : before)
        if (!holds(now, object)) Send(object, &PointerHandler::OnPointerExit, event, Reach::HiddenToo);
    for (const auto& object : now)
        if (!holds(before, object)) Send(object, &PointerHandler::OnPointerEnter, event);
}

void PointerRouter::Press(SceneObject* hit, const PointerEvent& event) {
    pressPoint_ = event.position;
    dragging_ = false;
    pressed_ = Nearest<PointerHandler>(hit);
    dragTarget_ = Nearest<DragHandler>(hit);
    Send(pressed_, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Drag(PointerEvent event) {
    if (!dragging_) {
        // The threshold is turned into pixels: at a scale of 1.5 a drag begins at 15.
        if (Distance(event.position, pressPoint_) < dragThreshold * Canvas::ScaleFactor()) return;
        dragging_ = true;
        // Covers the whole way since the press, so the first `OnDrag` makes up for the movement
        // that was held back.
        event.delta = event.position - pressPoint_;
        // Another object takes the pointer over, so the pressed one is released now. If they are
        // the same, it stays pressed until the pointer lifts.
        if (pressed_ != dragTarget_) LetGo(event);
        Send(dragTarget_, &DragHandler::OnBeginDrag, event);
    }
    if (event.delta != Vec2(0)) Send(dragTarget_, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(SceneObject* hit, const PointerEvent& event) {
    // Decided before `LetGo` clears `pressed_`.
    SceneObject* clicked = !dragging_ && pressed_ == Nearest<PointerHandler>(hit) ? pressed_.get() : nullptr;
    LetGo(event);
    Send(clicked, &PointerHandler::OnClick, event);
    SceneObject* dragged = std::exchange(dragTarget_, nullptr);
    // No drag was begun if the threshold was not reached, so then no end is sent.
    if (std::exchange(dragging_, false)) Send(dragged, &DragHandler::OnEndDrag, event, Reach::HiddenToo);
}

void PointerRouter::LetGo(const PointerEvent& event) {
    // Cleared as it is read, so a press released by a drag is not released again at the end.
    Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event, Reach::HiddenToo);
}

}  // namespace Engine
