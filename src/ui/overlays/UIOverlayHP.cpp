/*
 * Gives each unit from the event a pooled bar, which follows the unit until it dies or goes
 * inactive and then frees itself by going inactive too.
 */
#include "ui/overlays/UIOverlayHP.h"

#include "combat/units/Unit.h"
#include "level/state/Garvek.h"
#include "ui/input/UIControl.h"
#include "ui/overlays/OverlayPoint.h"

namespace Garvek {
namespace {

const Vec3 aboveUnit{0, 0.5f, 0};

// A full value of 0 gives a share of 0 instead of a division by zero.
float Share(float value, float full) { return full > 0 ? value / full : 0; }

}  // namespace

void UIHPOverlayItem::Init() {
    slider = GetComponent<Slider>();
    const SceneObject* shield = object().GetChild(2);
    sliderSH = shield ? shield->GetComponent<Slider>() : nullptr;
    canvasG = &object().GetOrAddComponent<CanvasGroup>();
}

void UIHPOverlayItem::SetUnit(Unit* followed) {
    unit = followed;
    object().SetActive(true);
    OnLateFrame();
}

void UIHPOverlayItem::OnLateFrame() {
    if (!unit || unit->hp <= 0 || !unit->object().activeInHierarchy()) {
        unit = nullptr;
        return object().SetActive(false);
    }
    const float health = Share(unit->hp, unit->GetFullHP()), shield = Share(unit->sh, unit->GetFullSH());
    const bool unhurt = health >= 1 && (shield <= 0 || shield >= 1);
    // The bar is hidden through its alpha and stays active, because TakeFree treats an inactive
    // item as free and would hand it to another unit.
    canvasG->alpha = unhurt && !UIControl::AlwaysShowHPOverlay() ? 0 : 1;
    if (canvasG->alpha == 0) return;

    transform().SetLocalPosition(OverlayPoint(unit->GetPos() + aboveUnit));
    slider->SetValue(health);
    if (sliderSH) sliderSH->SetValue(shield);
}

void UIOverlayHP::OnEnable() { onNewUnitE.Subscribe(this, &UIOverlayHP::AddUnit); }
void UIOverlayHP::OnDisable() { onNewUnitE.Unsubscribe(this); }

}  // namespace Garvek
