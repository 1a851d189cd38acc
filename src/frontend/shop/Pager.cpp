#include "frontend/shop/Pager.h"

#include <cmath>
#include <utility>

#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"
#include "frontend/shop/CustomScrollRect.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

// In scroll positions: 1 at the top, 0 at the bottom.
constexpr float stepPerFrame = 0.015f, lastPageReach = 0.05f, lowestJump = 0.01f;

constexpr float pageTolerance = 0.01f;  // this near a page, the view counts as on it
constexpr float dimAlpha = 0.3f;

}  // namespace

void Pager::Arrange(const SceneObject& icon, Component& owner, const std::function<void()>& onJump) {
    if (Rect* pages = scrollRectVertical->content) pages->SetAnchor({Vec2(0, 1 - PageCount()), Vec2(1)});
    ScreenParts::DiscardChildren(*stickyMenu);
    for (int index = 0; index < PageCount(); ++index) {
        ScreenParts::SetClick(Instantiate(icon, stickyMenu), owner, [this, index, onJump] {
            onJump();
            JumpTo(index);
        });
    }
}

void Pager::Update() {
    KeepPageThroughResize();
    if (scroll) {
        const float next = std::max(Position() - stepPerFrame, scrollTo);
        scrollRectVertical->SetVerticalPosition(std::min(next, Position()));
        scroll = next > scrollTo;
    }
    SetStickyColor();
    lastPosition_ = Position();
}

void Pager::ShowPage(float page) {
    scroll = false;
    scrollRectVertical->SetVerticalPosition(Clamp(1 - page * Range(), 0.f, 1.f));
}

void Pager::PageDown() {
    scrollTo = std::max(1 - (std::floor(page() + pageTolerance) + 1) * Range(), 0.f);
    scroll = true;
}

bool Pager::IsOnLastPage() const { return PageCount() < 2 || Position() <= lastPageReach; }

// A scroll view that was lent in place of a missing one has no pages.
int Pager::PageCount() const {
    const Rect* pages = scrollRectVertical->content;
    return pages ? pages->object().childCount() : 0;
}

float Pager::Position() const { return scrollRectVertical->verticalPosition(); }

// A scroll view keeps its offset, which is another page once the pages have another height.
void Pager::KeepPageThroughResize() {
    const float height = Rect::Ensure(scrollRectVertical->object()).size().y;
    const float before = std::exchange(lastHeight_, height);
    if (before > 0 && before != height) scrollRectVertical->SetVerticalPosition(lastPosition_);
}

void Pager::JumpTo(int index) { ShowPage(std::min(static_cast<float>(index), (1 - lowestJump) / Range())); }

void Pager::SetStickyColor() {
    const int inView = static_cast<int>(std::ceil(page() - 0.5f));
    for (int index = 0; const SceneObject* icon : stickyMenu->children())
        icon->GetComponent<Image>()->color = {1, 1, 1, index++ == inView ? 1 : dimAlpha};
}

}  // namespace Garvek
