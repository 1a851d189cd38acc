#pragma once

#include <span>
#include <vector>

#include "engine/widgets/Rect.h"

namespace Engine {

/// The root of widgets. It covers the screen, is at least 1366 units wide, and has its origin at the bottom left.
class Canvas : public Rect {
public:
    static constexpr float width = 1366;

    int order = 0;  ///< a higher one is drawn later and hit first; equals go by their place in the scene

    Canvas() { anchor_ = Anchor::Point(Vec2(0)); }

    static void Describe(Fields<Canvas>& fields);
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels per canvas unit.
    static float ScaleFactor();

    static bool Is(const Rect& rect) { return &rect.type() == &ComponentType::Of<Canvas>(); }
    /// The active ones, the lowest first.
    static std::span<Canvas* const> All();
    /// Fits the active ones to the screen and sorts them.
    static void RefreshAll();

private:
    void Refresh() override;
    static void Sort();

    std::vector<int> place_;  ///< the sibling indexes from the top of the scene down
};

}  // namespace Engine
