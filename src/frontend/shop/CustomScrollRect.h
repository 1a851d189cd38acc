#pragma once

#include "engine/widgets/ScrollView.h"
#include "level/Prelude.h"

namespace Garvek {

/// A scroll view that hands movements across its direction to the one around it.
class CustomScrollRect : public ScrollView {
public:
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    enum class Direction { Horizontal, Vertical };

    bool HandsOver() const { return m_Parent && m_BeginDragDirection != m_Direction; }

    Ref<CustomScrollRect> m_Parent;
    Direction m_Direction = Direction::Vertical;
    Direction m_BeginDragDirection = Direction::Vertical;  ///< the wheel follows the last drag
};

}  // namespace Garvek
