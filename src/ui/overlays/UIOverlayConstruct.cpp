/*
 * Hands each tower from the event to a free pooled bar, which follows it in OnLateFrame and frees
 * itself by going inactive once construction ends.
 */
#include "ui/overlays/UIOverlayConstruct.h"

#include "combat/units/UnitTower.h"
#include "level/state/Garvek.h"
#include "ui/overlays/OverlayPoint.h"

namespace Garvek {

void UIConstructOverlayItem::SetTower(UnitTower* followed) {
    tower = followed;
    object().SetActive(true);
    // Updates at once, so the bar does not show with the place and value of its previous tower.
    OnLateFrame();
}

void UIConstructOverlayItem::OnLateFrame() {
    if (!tower || !tower->InConstruction()) {
        tower = nullptr;
        return object().SetActive(false);
    }
    slider->SetValue(tower->GetConstructionStatus());
    transform().SetLocalPosition(OverlayPoint(tower->GetPos(), {0, -20}));
}

void UIOverlayConstruct::OnEnable() { onTowerConstructingE.Subscribe(this, &UIOverlayConstruct::AddTower); }
void UIOverlayConstruct::OnDisable() { onTowerConstructingE.Unsubscribe(this); }

}  // namespace Garvek
