#pragma once

#include <functional>

#include "level/Prelude.h"

namespace Garvek {

class CustomScrollRect;

/// Moves through the pages of a vertical scroll view, each as tall as the view, and keeps an index icon for each.
class Pager {
public:
    Ref<CustomScrollRect> scrollRectVertical;
    Ref<SceneObject> stickyMenu;  ///< holds the icons

    /// Makes room for the pages that there are now, and a copy of `icon` for each; `onJump` hears of clicks on them.
    void Arrange(const SceneObject& icon, Component& owner, const std::function<void()>& onJump);
    /// Once a frame.
    void Update();

    /// How many pages lie above the view: 0 at the top.
    float page() const { return (1 - Position()) / Range(); }
    void ShowPage(float page);
    void PageDown();
    bool IsOnLastPage() const;

private:
    int PageCount() const;
    /// From one page to the next, in scroll positions.
    float Range() const { return 1.f / static_cast<float>(std::max(PageCount() - 1, 1)); }
    float Position() const;
    void KeepPageThroughResize();
    void JumpTo(int index);
    void SetStickyColor();

    bool scroll = false;  ///< a page-down is under way
    float scrollTo = 0;
    float lastHeight_ = 0, lastPosition_ = 1;
};

}  // namespace Garvek
