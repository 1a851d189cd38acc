#pragma once

#include "engine/widgets/Slider.h"
#include "ui/overlays/OverlayPool.h"

namespace Garvek {

class UnitTower;

/// The progress bar under one tower in construction.
class UIConstructOverlayItem : public Component {
public:
    using Part = Slider;
    static constexpr bool partBelow = false;

    Ref<UnitTower> tower;
    Ref<Slider> slider;

    void Init() { slider = GetComponent<Slider>(); }
    void OnLateFrame() override;
    void SetTower(UnitTower* followed);
};

/// Gives each tower a bar while it is built, upgraded or sold.
class UIOverlayConstruct : public OverlayPool<UIConstructOverlayItem> {
public:
    void OnCreate() override { Fill(2); }
    void OnEnable() override;
    void OnDisable() override;

    void AddTower(UnitTower* tower) { TakeFree().SetTower(tower); }
};

}  // namespace Garvek
