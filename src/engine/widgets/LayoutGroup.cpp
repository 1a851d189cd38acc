/*
 * Measures and places the children of a row, a column or a grid. Rectangles drive it: they ask for
 * the content's width, then for the height at a width, and finally have the children arranged in a
 * box. Rows and columns first total the preferred sizes and then share out the difference from the
 * room by flex. Changes that no setter reports, such as a child added or hidden, are found by
 * comparing a hash of each active group with the last one.
 */
#include "engine/widgets/LayoutGroup.h"

#include <bit>

namespace Engine {
namespace {

Roster<LayoutGroup> activeGroups;

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding).Add("spacing", &LayoutGroup::spacing);
    fields.Add("align", &LayoutGroup::align);
}

void LayoutGroup::OnEnable() {
    activeGroups.Add(this, seat_);
    Rect::Ensure(object()).Invalidate();
}

void LayoutGroup::OnDisable() { activeGroups.Remove(seat_); }

void LayoutGroup::NoticeChanges() {
    activeGroups.ForEach([](LayoutGroup& group) {
        const std::size_t now = group.Fingerprint();
        if (std::exchange(group.fingerprint_, now) != now) Rect::Ensure(group.object()).Invalidate();
    });
}

// With 90 to spare and flexes of 1 and 2, each unit gets 30; with 60 lacking, each gives up 20.
// Without any flex the items keep their preferred sizes.
float LayoutGroup::PerFlex(float spare) const {
    float flex = 0;
    ForEachItem([&](Item item) { flex += item.flex(); });
    return flex > 0 ? spare / flex : 0;
}

std::size_t LayoutGroup::Fingerprint() const {
    std::size_t hash = 0;
    // The rotation makes the order count, so swapping two children changes the hash.
    const auto mix = [&hash](std::size_t value) { hash = (std::rotl(hash, 5) ^ value) * 0x9e3779b97f4a7c15; };
    for (const float length : {padding.x, padding.y, padding.z, padding.w, spacing})
        mix(std::bit_cast<std::uint32_t>(length));
    for (const SceneObject* child : object().children())
        if (child->activeSelf()) mix(reinterpret_cast<std::uintptr_t>(child));
    return hash;
}

void HorizontalLayout::Describe(Fields<HorizontalLayout>& fields) {
    fields.Inherit<LayoutGroup>().Add("stretch", &HorizontalLayout::stretch);
}

// Stands before its callers because its return type is deduced from the body. The share is worked
// out once here and kept in the result, not once per item.
auto HorizontalLayout::WidthsIn(float width) const {
    const float share = PerFlex(width - InnerWidth());
    return [share](Item item) { return std::max(0.f, item.Width() + item.flex() * share); };
}

float HorizontalLayout::InnerWidth() const {
    return Total([](Item item) { return item.Width(); });
}

float HorizontalLayout::InnerHeight(float width) const {
    return Largest([widthOf = WidthsIn(width)](Item item) { return item.Height(widthOf(item)); });
}

void HorizontalLayout::ArrangeInside(const Box& box) {
    const auto widthOf = WidthsIn(box.size().x);
    float x = box.Align({Total(widthOf), 0}, align.middle()).min.x;
    ForEachItem([&](Item item) {
        const float width = widthOf(item);
        const Box column{{x, box.min.y}, {x + width, box.max.y}};
        // An item that is not stretched keeps its own height, measured at the width it was just
        // given.
        item.Place(stretch ? column : column.Align({width, item.Height(width)}, align.middle()));
        x += width + spacing;
    });
}

void VerticalLayout::Describe(Fields<VerticalLayout>& fields) {
    fields.Inherit<LayoutGroup>().Add("stretch", &VerticalLayout::stretch);
}

float VerticalLayout::InnerWidth() const {
    return Largest([](Item item) { return item.Width(); });
}

float VerticalLayout::InnerHeight(float width) const {
    return Total([&](Item item) { return item.Height(WidthOf(item, width)); });
}

void VerticalLayout::ArrangeInside(const Box& box) {
    const Vec2 room = box.size();
    const float share = PerFlex(room.y - InnerHeight(room.x));
    const auto heightOf = [&](Item item) {
        return std::max(0.f, item.Height(WidthOf(item, room.x)) + item.flex() * share);
    };
    // Starts at the top edge and counts down, since y grows upwards.
    float y = box.Align({0, Total(heightOf)}, align.middle()).max.y;
    ForEachItem([&](Item item) {
        const float height = heightOf(item);
        item.Place(Box{{box.min.x, y - height}, {box.max.x, y}}.Align({WidthOf(item, room.x), height}, align.middle()));
        y -= height + spacing;
    });
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>().Add("cell", &GridLayout::cell);
    fields.Add("columns", &GridLayout::columns);
}

void GridLayout::ArrangeInside(const Box& box) {
    const glm::ivec2 shape = Shape(box.size().x);
    // The lower left corner of the top left cell, from which the others are stepped off.
    const Vec2 first = box.Align(Extent(shape), align.middle()).At({0, 1}) - Vec2(0, cell.y);
    int index = 0;
    ForEachItem([&](Item item) {
        // In three columns, index 5 is in column 2 of row 1, which gives the steps (2, -1).
        const Vec2 steps(index % shape.x, -(index / shape.x));
        const Vec2 corner = first + steps * (cell + spacing);
        item.Place({corner, corner + cell});
        ++index;
    });
}

glm::ivec2 GridLayout::Shape(float width) const {
    int count = 0;
    ForEachItem([&](Item) { ++count; });
    // Left early, since the clamp and the division below need at least one item.
    if (count == 0) return {0, 0};
    // The last column needs no spacing after it, so one is added to the width: 320 holds three
    // cells of 100 with a spacing of 10. The small extra forgives rounding.
    const int fitting = FloorToInt((width + spacing + 0.01f) / (cell.x + spacing));
    const int across = Clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up, so seven items in three columns take three rows.
    return {across, (count + across - 1) / across};
}

}  // namespace Engine
