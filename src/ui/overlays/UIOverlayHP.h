#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "ui/overlays/OverlayPool.h"

namespace Garvek {

class Unit;

/// The HP and shield bar over one unit.
class UIHPOverlayItem : public Component {
public:
    using Part = Slider;
    static constexpr bool partBelow = false;

    Ref<Unit> unit;
    Ref<Slider> slider;
    Ref<Slider> sliderSH;  ///< on the item's third child
    Ref<CanvasGroup> canvasG;

    void Init();
    void OnLateFrame() override;
    void SetUnit(Unit* followed);
};

/// Gives each unit a bar, which shows once the unit is hurt.
class UIOverlayHP : public OverlayPool<UIHPOverlayItem> {
public:
    void OnCreate() override { Fill(30); }
    void OnEnable() override;
    void OnDisable() override;

    void AddUnit(Unit* unit) { TakeFree().SetUnit(unit); }
};

}  // namespace Garvek
