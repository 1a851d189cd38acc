/*
 * Carries a dragged tower from its creation to a build or a cancel. `CreateDragNDropTower` starts
 * a drag under a new ID; the frame update then moves the tower with the pointer and keeps the
 * latest build answer in `sInfo`, which the release reads. The dragged object itself becomes the
 * standing tower, so a build only lets go of it, while a failed drop or the secondary button
 * destroys it.
 */
#include "level/building/TowerManager.h"

#include "combat/units/UnitTower.h"
#include "engine/platform/Input.h"
#include "level/building/BuildPlatform.h"
#include "level/building/SelectControl.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "ui/cameras/CameraControl.h"

namespace Garvek {
namespace {

constexpr double dndDelay = 0.15;  ///< real seconds
constexpr float hoverDepth = 15;   ///< of a dragged tower that has no ground under it
const Vec3 outOfSight{0, 999, 0};

}  // namespace

UnitTower* TowerManager::CreateDragNDropTower(UnitTower* prefab) {
    TowerManager& self = *instance;
    if (self.dndTower) Destroy(&self.dndTower->object());
    self.dndTower = Instantiate(prefab->object(), outOfSight, noRotation).GetComponent<UnitTower>();
    self.dndTower->isPreview = true;
    SelectControl::SelectUnit(self.dndTower);
    self.dndCooldown = Time::RealNow();
    ++self.dndInstanceID;
    self.lastDnDCursorPos.reset();
    self.sInfo.reset();
    return self.dndTower;
}

bool TowerManager::InDragNDropPhase() {
    // A build at second 10 keeps this true for a further 0.15 seconds.
    return instance->dndTower || Time::RealNow() - instance->dndCooldown < dndDelay;
}

bool TowerManager::DnDHasValidPos() {
    const TowerManager& self = *instance;
    return self.dndTower && self.sInfo && self.sInfo->HasValidPoint() &&
           self.sInfo->CanBuildTower(self.dndTower->prefabID);
}

void TowerManager::OnFrame() {
    // Input in the first 0.15 seconds is ignored, so a quick click that began the drag does not
    // also drop the tower.
    if (!dndTower || Time::RealNow() - dndCooldown <= dndDelay) return;
    FollowPointer();
    if (Input::WasReleased(PointerButton::Primary))
        Drop();
    else if (Input::WasPressed(PointerButton::Secondary))
        EndDrag();
}

void TowerManager::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition() + dndOffset;
    // The reset at the start of a drag makes the first comparison differ, so `sInfo` is set before
    // `Drop` can read it.
    if (std::exchange(lastDnDCursorPos, pointer) == pointer) return;
    sInfo = GetSelectInfo(pointer, dndInstanceID, dndTower->radius);
    // An occupied node or a miss leaves the tower hovering in front of the camera.
    if (sInfo->HasWorldPoint() && !sInfo->IsOccupied())
        dndTower->transform().SetPosition(sInfo->GetPos());
    else if (const Camera* camera = CameraControl::GetMainCam())
        dndTower->transform().SetPosition(camera->ScreenToWorldPoint(Vec3(pointer, hoverDepth)));
}

void TowerManager::Drop() {
    // Payment is the last test, so an invalid point costs nothing.
    if (DnDHasValidPos() && sInfo->AvailableForBuild()) {
        if (RscManager::SpendRsc(dndTower->GetCost(-1))) return BuildDragged();
        GameControl::InvalidAction("Insufficient Resources");
    } else if (!CameraControl::IsCursorOnUI(-1)) {
        GameControl::InvalidAction("Invalid Build Point");
    }
    EndDrag();
}

void TowerManager::BuildDragged() {
    SelectControl::ClearUnit();
    if (freeFormMode)
        AddTower(dndTower, CreatePlatformForTower(dndTower, gridSize), 0);
    else
        AddTower(dndTower, sInfo->platform, sInfo->nodeID);
    dndTower->Build(false);
    dndTower = nullptr;
    dndCooldown = Time::RealNow();
}

void TowerManager::EndDrag() {
    Destroy(&dndTower->object());
    SelectControl::ClearUnit();
    dndTower = nullptr;
}

}  // namespace Garvek
