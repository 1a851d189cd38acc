/*
 * Each late frame shows the label only while a tower is dragged over an invalid position and the
 * cursor is off the UI, and then places it above that tower.
 */
#include "ui/input/UIDnDStatusOverlay.h"

#include "combat/units/UnitTower.h"
#include "level/building/TowerManager.h"
#include "ui/cameras/CameraControl.h"
#include "ui/input/UIControl.h"
#include "ui/overlays/OverlayPoint.h"

namespace Garvek {
namespace {

const Vec3 aboveTower{0, 50, 0};

}  // namespace

void UIDnDStatusOverlay::OnStart() {
    if (!UIControl::UseDragNDropMode() || !dndLabel) object().SetActive(false);
}

void UIDnDStatusOverlay::OnLateFrame() {
    const UnitTower* tower = TowerManager::GetDragNDropTower();
    const bool invalid = tower && !TowerManager::DnDHasValidPos() && !CameraControl::IsCursorOnUI(-1);
    dndLabel->object().SetActive(invalid);
    dndLabel->SetText(invalid ? "Invalid Pos" : "");
    // The offset is added after OverlayPoint has scaled the point, so its 50 is not scaled.
    if (invalid) dndLabel->transform().SetLocalPosition(OverlayPoint(tower->transform().position()) + aboveTower);
}

}  // namespace Garvek
