#pragma once

#include <vector>

#include "engine/widgets/Rect.h"

namespace Engine {

/// Places its object's active children while it is enabled.
class LayoutGroup : public Component {
public:
    Vec4 padding{0};  ///< left, bottom, right, top
    float spacing = 0;
    Anchor align;

    static void Describe(Fields<LayoutGroup>& fields);
    void OnEnable() override;
    void OnDisable() override;

    // The room that the children need, with the padding.
    float ContentWidth() const { return InnerWidth() + padding.x + padding.z; }
    float ContentHeight(float width) const {
        return InnerHeight(width - padding.x - padding.z) + padding.y + padding.w;
    }
    void Arrange(const Box& box) { ArrangeInside(box.Inset(padding)); }

    /// Invalidates the groups whose children, padding or spacing have changed since the last call.
    static void NoticeChanges();

protected:
    /// A child that takes part.
    struct Item {
        Rect& rect;

        float flex() const { return rect.flex_; }
        float Width() const { return rect.PreferredWidth(); }
        float Height(float width) const { return rect.PreferredHeight(width); }
        void Place(const Box& place) const { rect.PlaceAt(place); }
    };

    virtual float InnerWidth() const = 0;
    virtual float InnerHeight(float width) const = 0;
    virtual void ArrangeInside(const Box& box) = 0;

    template <class Visit>
    void ForEachItem(Visit visit) const {
        for (const SceneObject* child : object().children())
            if (Rect* rect = Rect::Of(*child); rect && rect->FollowsLayout()) visit(Item{*rect});
    }

    /// The items end to end, with the spacing between them.
    template <class Measure>
    float Total(Measure measure) const {
        float total = -spacing;
        ForEachItem([&](Item item) { total += measure(item) + spacing; });
        return std::max(total, 0.f);
    }

    template <class Measure>
    float Largest(Measure measure) const {
        float largest = 0;
        ForEachItem([&](Item item) { largest = std::max(largest, measure(item)); });
        return largest;
    }

    /// What each unit of `flex` gets of the room that is left over, or gives up of what is lacking.
    float PerFlex(float spare) const;

private:
    std::size_t Fingerprint() const;

    std::size_t fingerprint_ = 0;
    Seat seat_;
};

/// Left to right.
class HorizontalLayout : public LayoutGroup {
public:
    bool stretch = false;  ///< whether the children take the full height

    HorizontalLayout() { align = Anchor::Point({0, 0.5f}); }
    static void Describe(Fields<HorizontalLayout>& fields);

private:
    float InnerWidth() const override;
    float InnerHeight(float width) const override;
    void ArrangeInside(const Box& box) override;
    /// Gives an item's width in a row of that width.
    auto WidthsIn(float width) const;
};

/// Top to bottom.
class VerticalLayout : public LayoutGroup {
public:
    bool stretch = false;  ///< whether the children take the full width

    VerticalLayout() { align = Anchor::Point({0.5f, 1}); }
    static void Describe(Fields<VerticalLayout>& fields);

private:
    float InnerWidth() const override;
    float InnerHeight(float width) const override;
    void ArrangeInside(const Box& box) override;
    float WidthOf(Item item, float room) const { return stretch ? room : item.Width(); }
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cell{100};
    int columns = 0;  ///< 0 for as many as fit

    GridLayout() { align = Anchor::Point({0, 1}); }
    static void Describe(Fields<GridLayout>& fields);

private:
    float InnerWidth() const override { return Extent(Shape(infinity)).x; }
    float InnerHeight(float width) const override { return Extent(Shape(width)).y; }
    void ArrangeInside(const Box& box) override;
    /// The columns and rows in use.
    glm::ivec2 Shape(float width) const;
    Vec2 Extent(glm::ivec2 shape) const { return glm::max(Vec2(shape) * (cell + spacing) - spacing, 0.f); }
};

}  // namespace Engine
