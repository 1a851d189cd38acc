/*
 * Sends drag and wheel events either to this scroll view or to the one around it. The start of a
 * drag stores its direction, and the later events of that drag test the same stored value, so they
 * all reach the same view.
 */
#include "frontend/shop/CustomScrollRect.h"

#include <cmath>

#include "engine/widgets/Rect.h"
#include "level/utilities/GameObjectTools.h"

namespace Garvek {

void CustomScrollRect::OnStart() {
    m_Parent = GameObjectTools::GetComponentInParents<CustomScrollRect>(&object());
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    const bool upright = std::abs(event.delta.x) <= std::abs(event.delta.y);
    // Has to be set before HandsOver is asked. A tie counts as vertical, so a delta of (3, -3) is
    // upright.
    m_BeginDragDirection = upright ? Direction::Vertical : Direction::Horizontal;
    HandsOver() ? m_Parent->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    HandsOver() ? m_Parent->OnDrag(event) : ScrollView::OnDrag(event);
}

void CustomScrollRect::OnEndDrag(const PointerEvent& event) {
    HandsOver() ? m_Parent->OnEndDrag(event) : ScrollView::OnEndDrag(event);
}

void CustomScrollRect::OnWheel(const PointerEvent& event) {
    // With nothing to scroll, this view would only leave the wheel dead.
    const int axis = horizontal ? 0 : 1;
    // One unit of slack: content 300 high in a view of 299.5 still fits.
    const bool fits = content->size()[axis] < viewport->size()[axis] + 1;
    HandsOver() || (m_Parent && fits) ? m_Parent->OnWheel(event) : ScrollView::OnWheel(event);
}

}  // namespace Garvek
