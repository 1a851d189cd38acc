#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Box.h"

namespace Engine {

class Button;
class CanvasGroup;
class Graphic;
class LayoutGroup;

/// Makes its object a widget: a rectangle in its parent's, in canvas units with y up. The object's local position is
/// the pivot's offset from the parent's pivot, and its world position is in screen pixels; code may set either. Every
/// query brings the layout up to date first.
class Rect : public Component {
public:
    /// The sides that take their length from the object's label or layout.
    enum class Fit { None, Width, Height, Both };
    friend constexpr auto EnumNames(Fit) { return "none width height both"; }

    /// The object's other widgets, which enter themselves here so that drawing and hit tests need not search.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<Button> button;
    };

    bool clip = false;  ///< whether everything below is cut off at the edges
    Parts parts;

    ~Rect() override;

    static void Describe(Fields<Rect>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A quicker `GetComponent<Rect>`.
    static Rect* Of(const SceneObject& object);
    /// An object that has none gets one that fills its parent.
    static Rect& Ensure(SceneObject& object);

    const Anchor& anchor() const { return anchor_; }
    void SetAnchor(const Anchor& anchor);

    /// From the anchor to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 pivot() const { return (pivot_ ? *pivot_ : anchor_).middle(); }
    void SetPivot(Vec2 pivot);

    Vec2 size() const;
    void SetSize(Vec2 size);
    /// The size beyond what the anchors span.
    Vec2 sizeDelta() const;

    /// In screen pixels: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    Vec3 WorldCorner(int corner) const;

    /// In the object's own space.
    Box box() const;
    /// The same as the last layout left it.
    Box placedBox() const { return {-pivot() * extent_, (1.f - pivot()) * extent_}; }
    /// Where a screen point lies in the object's own space.
    Vec2 ToLocal(Vec2 point) const { return transform().world().InverseTransformPoint({point, 0}); }

    /// Has the next layout place this again, with everything that depends on it.
    void Invalidate();
    /// The same if the size follows what the object shows.
    void ContentChanged() {
        if (fit_ != Fit::None) Invalidate();
    }
    /// Places every rectangle that is out of date.
    static void PlaceInvalid();

protected:
    /// Works out the size and position, after those of the ancestors.
    virtual void Refresh();
    void SetExtent(Vec2 extent);

    Anchor anchor_;

private:
    friend class LayoutGroup;

    static void PlaceBelow(const SceneObject& object);

    /// The layout is a cache, so a query may fill it.
    const Rect& Fresh() const;
    Rect* Parent() const;
    Box ParentBox() const;
    Box AnchorBox() const;
    LayoutGroup* Layout() const;
    bool FollowsLayout() const { return !ignoreLayout_ && object().activeSelf(); }

    bool Fits(Fit side) const { return fit_ == side || fit_ == Fit::Both; }
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    void PlaceByAnchor();
    void PlaceAt(const Box& place);
    void MoveTo(Vec2 localPosition);
    void NoteAnchorPoint(Vec2 point);

    std::optional<Anchor> pivot_;
    /// Added to the local position, it gives the anchored position. So it starts as the `at` of content, and once
    /// placed is the anchor point negated; when that point moves, the object moves by as much.
    Vec2 offset_{0};
    Vec2 size_{0};
    Vec4 inset_{0};
    Fit fit_ = Fit::None;
    float maxWidth_ = infinity;
    float flex_ = 0;
    bool ignoreLayout_ = false;

    Vec2 extent_{0};  ///< the size that came out
    bool placed_ = false, placedInRect_ = false;
    const SceneObject* placedIn_ = nullptr;  ///< only ever compared
    Seat activeSeat_, invalidSeat_;
};

}  // namespace Engine
