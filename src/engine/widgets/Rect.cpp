/*
 * Works out where each rectangle stands and how large it is, from its anchors or from the layout
 * group of its parent. Setters only queue a rectangle, and `PlaceInvalid` works through the queue
 * from each one downwards until it is empty. Getters do not wait for that: they refresh the
 * ancestors and then the rectangle itself. Both ways end in `SetExtent`, which queues a rectangle
 * again when its size has changed, so that its children follow.
 */
#include "engine/widgets/Rect.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"

namespace Engine {
namespace {

Roster<Rect> activeRects, invalidRects;

}  // namespace

Rect::~Rect() {
    // The rosters hold plain pointers, so the rectangle must leave both before it is gone.
    activeRects.Remove(activeSeat_);
    invalidRects.Remove(invalidSeat_);
}

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("anchor", &Rect::anchor_).Add("pivot", &Rect::pivot_).Add("at", &Rect::offset_);
    fields.Add("size", &Rect::size_).Add("inset", &Rect::inset_).Add("fit", &Rect::fit_);
    fields.Add("maxWidth", &Rect::maxWidth_).Add("flex", &Rect::flex_).Add("ignoreLayout", &Rect::ignoreLayout_);
    fields.Add("clip", &Rect::clip);
}

// Placed at once, inactive descendants too, so that a position which code sets from now on stays as it is set.
void Rect::OnCreate() {
    if (placed_) return;
    Refresh();
    PlaceBelow(object());
}

void Rect::OnEnable() {
    activeRects.Add(this, activeSeat_);
    Invalidate();
}

void Rect::OnDisable() { activeRects.Remove(activeSeat_); }

Rect* Rect::Of(const SceneObject& object) {
    // Compares exact types, so a further class derived from `Rect` would not be found unless it is
    // added here.
    static const ComponentType &plain = ComponentType::Of<Rect>(), &canvas = ComponentType::Of<Canvas>();
    for (const auto& component : object.components())
        if (&component->type() == &plain || &component->type() == &canvas) return static_cast<Rect*>(component.get());
    return nullptr;
}

Rect& Rect::Ensure(SceneObject& object) {
    if (Rect* existing = Of(object)) return *existing;
    Rect& added = object.AddComponent<Rect>();
    added.SetAnchor({Vec2(0), Vec2(1)});
    return added;
}

void Rect::SetAnchor(const Anchor& anchor) {
    // Fixes the present pivot as a point first, so that it does not change with the anchor.
    pivot_ = Anchor::Point(pivot());
    anchor_ = anchor;
    Invalidate();
}

// `offset_` is the anchor point negated. With that point at (50, 0) and a local position of (60,
// 20), the result is (10, 20).
Vec2 Rect::anchoredPosition() const { return Vec2(Fresh().transform().localPosition()) + offset_; }

void Rect::SetAnchoredPosition(Vec2 position) { MoveTo(position - Fresh().offset_); }

void Rect::SetPivot(Vec2 pivot) {
    if (pivot == this->pivot()) return;
    pivot_ = Anchor::Point(pivot);
    Invalidate();
}

Vec2 Rect::size() const { return Fresh().extent_; }

void Rect::SetSize(Vec2 size) {
    // Needs the old size, so it comes before any change.
    const Vec2 growth = size - this->size();
    for (int axis : {0, 1}) {
        if (!anchor_.Stretches(axis)) continue;
        // Growth is split about the pivot: 20 more at a pivot of 0.5 takes 10 off the inset on
        // either side.
        inset_[axis] -= growth[axis] * pivot()[axis];
        inset_[axis + 2] -= growth[axis] * (1 - pivot()[axis]);
    }
    size_ = size;
    Invalidate();
}

Vec2 Rect::sizeDelta() const {
    const Vec2 whole = size();
    // Leaves what the size has beyond the span of its anchors: 80 wide, stretched over a parent of
    // 100, gives -20.
    return whole - ParentBox().size() * (anchor_.max - anchor_.min);
}

Vec3 Rect::WorldCorner(int corner) const {
    // Corners count from the bottom left as 0, by way of the top left and top right, to the bottom
    // right as 3.
    const Vec2 local = box().At({corner >= 2, corner == 1 || corner == 2});
    return transform().world().TransformPoint({local, 0});
}

Box Rect::box() const { return Fresh().placedBox(); }

void Rect::Invalidate() {
    Rect* top = this;
    // A child's size may change what its group needs, and so on upwards, so the topmost of an
    // unbroken chain of laid out parents is queued in its place.
    for (Rect* parent = Parent(); parent && parent->Layout(); parent = parent->Parent()) top = parent;
    invalidRects.Add(top, top->invalidSeat_);
}

void Rect::PlaceInvalid() {
    activeRects.ForEach([](Rect& rect) {
        // Catches a rectangle whose object has been given another parent, which no setter here
        // reports.
        if (rect.placedIn_ != rect.object().parent()) rect.Invalidate();
    });
    // Refreshing one rectangle may resize an ancestor or a sibling, whose children then need another round.
    while (!invalidRects.empty()) {
        invalidRects.ForEach([](Rect& rect) {
            rect.Refresh();
            PlaceBelow(rect.object());
        });
    }
}

void Rect::Refresh() {
    Rect* parent = Parent();
    // Parents go first, since the place is derived from the parent's box.
    if (parent) parent->Refresh();
    // The group arranges all of its items, so the siblings are placed along with this one.
    if (LayoutGroup* layout = parent && FollowsLayout() ? parent->Layout() : nullptr)
        layout->Arrange(parent->placedBox());
    else
        PlaceByAnchor();
}

void Rect::SetExtent(Vec2 extent) {
    // The sum is not finite if either part is infinite or not a number, so one test covers both.
    if (!std::isfinite(extent.x + extent.y)) extent = Vec2(0);
    if (extent != extent_) invalidRects.Add(this, invalidSeat_);
    extent_ = extent;
    placed_ = true;
    placedIn_ = object().parent();
}

void Rect::PlaceBelow(const SceneObject& object) {
    Rect* own = Of(object);
    // Everything below is placed now, so the entry is done with. This also drops the entries that
    // children get from `SetExtent` on the way down.
    if (own) invalidRects.Remove(own->invalidSeat_);
    if (object.children().empty()) return;

    LayoutGroup* layout = own ? own->Layout() : nullptr;
    if (layout) layout->Arrange(own->placedBox());
    for (const SceneObject* child : object.children()) {
        Rect* rect = Of(*child);
        // A canvas has its own way to refresh and does not go by the anchors here.
        if (rect && Canvas::Is(*rect))
            rect->Refresh();
        else if (rect && !(layout && rect->FollowsLayout()))
            rect->PlaceByAnchor();
        // Goes on through objects without a rectangle, since there may be some further down.
        PlaceBelow(*child);
    }
}

const Rect& Rect::Fresh() const {
    // So even the const getters can move transforms and queue rectangles.
    const_cast<Rect*>(this)->Refresh();
    return *this;
}

Rect* Rect::Parent() const { return object().parent() ? Of(*object().parent()) : nullptr; }

Box Rect::ParentBox() const {
    const Rect* parent = Parent();
    return parent ? parent->placedBox() : Box{};
}

Box Rect::AnchorBox() const {
    const Box parent = ParentBox();
    const Vec2 stretches(anchor_.Stretches(0), anchor_.Stretches(1));
    // Insets count only along an axis that stretches; the others are multiplied by zero.
    return Box{parent.At(anchor_.min), parent.At(anchor_.max)}.Inset(inset_ * Vec4(stretches, stretches));
}

LayoutGroup* Rect::Layout() const {
    auto* layout = GetComponent<LayoutGroup>();
    return layout && layout->enabled() ? layout : nullptr;
}

float Rect::PreferredWidth() const {
    if (!Fits(Fit::Width)) return size_.x;
    const LayoutGroup* layout = Layout();
    const auto* graphic = GetComponent<Graphic>();
    // A layout group goes before a graphic. With neither, the content is 0 and the clamp gives
    // `size_.x`.
    return Clamp(layout ? layout->ContentWidth() : graphic ? graphic->ContentWidth() : 0, size_.x, maxWidth_);
}

float Rect::PreferredHeight(float width) const {
    if (!Fits(Fit::Height)) return size_.y;
    const LayoutGroup* layout = Layout();
    const auto* graphic = GetComponent<Graphic>();
    return std::max(size_.y, layout ? layout->ContentHeight(width) : graphic ? graphic->ContentHeight(width) : 0);
}

void Rect::PlaceByAnchor() {
    const Box span = AnchorBox();
    const Vec2 point = span.At(pivot());
    // Whoever moves a widget from one rectangle to another has chosen where it stands.
    const bool rehomed = placedInRect_ && placedIn_ != object().parent();
    // `offset_` still holds the last anchor point negated, so the widget moves just as far as that
    // point has: from 100 to 150 moves it by 50, and a position set by code is kept relative to
    // it. The new point may only be noted afterwards.
    if (!rehomed) MoveTo(Vec2(transform().localPosition()) + (point + offset_));
    NoteAnchorPoint(point);

    // Along a stretch, content that is fitted may still ask for more.
    Vec2 extent = glm::max(span.size(), 0.f);
    if (!anchor_.Stretches(0) || Fits(Fit::Width)) extent.x = std::max(extent.x, PreferredWidth());
    // The width is settled first, since the height of wrapped content depends on it.
    if (!anchor_.Stretches(1) || Fits(Fit::Height)) extent.y = std::max(extent.y, PreferredHeight(extent.x));
    SetExtent(extent);
}

void Rect::PlaceAt(const Box& place) {
    MoveTo(place.At(pivot()));
    // Noted under a layout too, so that `anchoredPosition` holds there and a later placement by
    // anchor starts from the right point.
    NoteAnchorPoint(AnchorBox().At(pivot()));
    // Rounded, since a difference of two corners wavers in its last digits as they move.
    SetExtent(glm::round(place.size() * 64.f) / 64.f);
}

void Rect::MoveTo(Vec2 localPosition) {
    const Vec3 current = transform().localPosition();
    // Leaves z alone, and does not touch the transform when nothing has moved.
    if (Vec2(current) != localPosition) transform().SetLocalPosition({localPosition, current.z});
}

void Rect::NoteAnchorPoint(Vec2 point) {
    offset_ = -point;
    placedInRect_ = Parent() != nullptr;
}

}  // namespace Engine
