#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

constexpr float unitsPerWheel = 1600;  // 160 a notch
constexpr float restSpeed = 10;
// Shares lost per second, as exponents.
constexpr float friction = 3, glideRate = 14, speedTracking = 25;

float ShareThisFrame(float rate) { return 1 - std::exp(-rate * Time::RealDelta()); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content).Add("viewport", &ScrollView::viewport);
    fields.Add("horizontal", &ScrollView::horizontal).Add("vertical", &ScrollView::vertical);
    fields.Add("thumb", &ScrollView::thumb);
}

void ScrollView::OnCreate() {
    if (!content) return;
    viewport = &Window();
    viewport->clip = true;
}

void ScrollView::OnLateFrame() {
    if (!content || Time::RealDelta() <= 0) return;
    if (dragging_) {
        velocity_ =
            Lerp(velocity_, std::exchange(dragged_, Vec2(0)) / Time::RealDelta(), ShareThisFrame(speedTracking));
    } else {
        const Vec2 step = Length(glide_) < 0.5f ? glide_ : glide_ * ShareThisFrame(glideRate);
        glide_ -= step;
        velocity_ *= Length(velocity_) < restSpeed ? 0 : 1 - ShareThisFrame(friction);
        MoveBy(step + velocity_ * Time::RealDelta());
    }
    if (thumb) ShowThumb();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    Stop();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    dragged_ = (Window().ToLocal(event.position) - Window().ToLocal(event.position - event.delta)) * Axes();
    MoveBy(dragged_);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
    velocity_ = Vec2(0);
    glide_ += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * unitsPerWheel;
}

Box ScrollView::Range() const {
    const Box window = Window().box(), inner = content->box();
    const Vec2 low = window.max - inner.max, high = window.min - inner.min;
    const Vec2 resting = window.At(content->pivot());
    return {glm::min(low, resting), glm::max(high, resting)};
}

Rect& ScrollView::Window() const { return viewport ? *viewport : Rect::Ensure(*content->object().parent()); }

float ScrollView::Position(int axis) const {
    const Box range = content ? Range() : Box{};
    if (range.size()[axis] < 0.01f) return static_cast<float>(axis);
    return (range.max[axis] - content->transform().localPosition()[axis]) / range.size()[axis];
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content) return;
    Stop();
    const Box range = Range();
    Vec3 place = content->transform().localPosition();
    place[axis] = Lerp(range.max[axis], range.min[axis], std::isnan(position) ? 0 : position);
    content->transform().SetLocalPosition(place);
}

void ScrollView::MoveBy(Vec2 offset) {
    const Box range = Range();
    Vec3 place = content->transform().localPosition();
    for (int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        const float wanted = place[axis] + offset[axis];
        place[axis] = Clamp(wanted, range.min[axis], range.max[axis]);
        if (place[axis] != wanted) velocity_[axis] = glide_[axis] = 0;
    }
    if (place != content->transform().localPosition()) content->transform().SetLocalPosition(place);
}

void ScrollView::ShowThumb() {
    const int axis = vertical ? 1 : 0;
    const float inView = Window().size()[axis] / std::max(content->size()[axis], 1.f);
    thumb->object().SetActive(inView < 0.999f);
    const float span = Clamp(inView, 0.08f, 1.f);
    Anchor anchor{Vec2(0), Vec2(1)};
    anchor.min[axis] = Position(axis) * (1 - span);
    anchor.max[axis] = anchor.min[axis] + span;
    thumb->SetAnchor(anchor);
}

}  // namespace Engine
