/*
 * Fits each enabled canvas to the screen and keeps them all in one sorted list. RefreshAll updates
 * the scale and extent of each, then puts the list back in order.
 */
#include "engine/widgets/Canvas.h"

#include "engine/platform/Input.h"

namespace Engine {
namespace {

/// Screens are laid out for shapes up to 20:9. On a wider one, such as a maximised window, the canvas widens instead.
constexpr float leastHeight = 614;

RunState<std::vector<Canvas*>> canvases;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) { fields.Add("order", &Canvas::order); }

void Canvas::OnEnable() {
    Rect::OnEnable();
    // Lists sibling indices from the top down: the third child of the first top-level object gets
    // {0, 2}. Compared element by element, such lists follow the hierarchy, with a parent before
    // its children.
    place_.clear();
    for (const SceneObject* step = &object(); step; step = step->parent())
        place_.insert(place_.begin(), step->siblingIndex());
    canvases->push_back(this);
    Sort();
}

void Canvas::OnDisable() {
    Rect::OnDisable();
    std::erase(*canvases, this);
}

float Canvas::ScaleFactor() {
    // The smaller ratio wins. Where height decides, a screen 1228 high gives a scale of 2 and a
    // canvas 614 high.
    return std::min(static_cast<float>(Screen::Width()) / width, static_cast<float>(Screen::Height()) / leastHeight);
}

std::span<Canvas* const> Canvas::All() { return *canvases; }

void Canvas::RefreshAll() {
    for (Canvas* canvas : *canvases) canvas->Refresh();
    Sort();
}

void Canvas::Refresh() {
    const float scale = ScaleFactor();
    const Pose parent = object().parent() ? object().parent()->transform().world() : Pose{};
    // Cancels the parent's pose, so the canvas ends up at `origin` with a world scale of `scale`.
    const Vec3 position = parent.InverseTransformPoint(origin), localScale = scale / parent.scale;
    // Written only on a difference, since `SetLocal` would make everything below stale.
    if (transform().localPosition() != position || transform().localScale() != localScale)
        transform().SetLocal({position, glm::conjugate(parent.rotation), localScale});
    SetExtent(Vec2(Screen::Width(), Screen::Height()) / scale);
}

void Canvas::Sort() {
    const auto lower = [](const Canvas* a, const Canvas* b) {
        return std::tie(a->order, a->place_) < std::tie(b->order, b->place_);
    };
    if (!std::ranges::is_sorted(*canvases, lower)) std::ranges::stable_sort(*canvases, lower);
}

}  // namespace Engine
