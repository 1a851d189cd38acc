/*
 * Keeps the current selection in static state and mirrors it in two scene markers. Selecting a
 * unit stores it and may show the range marker, while selecting a node only places and shows the
 * other marker. Without an instance or a marker the marker steps are skipped, yet the unit is
 * still stored.
 */
#include "level/building/SelectControl.h"

#include "combat/units/Unit.h"
#include "level/building/BuildPlatform.h"
#include "level/building/RangeIndicator.h"
#include "level/building/TowerManager.h"

namespace Garvek {
namespace {

// A scene may do without either marker.
RangeIndicator* RangeMarker() { return SelectControl::instance ? SelectControl::instance->rIndicator : nullptr; }
SceneObject* NodeMarker() { return SelectControl::instance ? SelectControl::instance->nIndicator : nullptr; }

}  // namespace

void SelectControl::Describe(Fields<SelectControl>& fields) {
    fields.Add("rIndicator", &SelectControl::rIndicator).Add("nIndicator", &SelectControl::nIndicator);
}

void SelectControl::OnCreate() { instance = this; }

void SelectControl::OnStart() {
    if (nIndicator) nIndicator->transform().SetLocalScale(Vec3(TowerManager::GetGridSize()));
    ClearAll();
}

void SelectControl::SelectUnit(Unit* unit) {
    selectedUnit = unit;
    // The null test comes first, so a null unit, as from `RefreshUnit` with nothing selected, is
    // stored without being read.
    const bool hasRange = unit && unit->IsTower() && (unit->IsTurret() || unit->IsAOE() || unit->IsSupport());
    if (hasRange && RangeMarker()) RangeMarker()->Show(unit);
}

void SelectControl::ClearUnit() {
    selectedUnit = nullptr;
    if (RangeIndicator* marker = RangeMarker()) marker->Hide();
}

void SelectControl::SelectNode(BuildPlatform* platform, int nodeID) {
    SceneObject* marker = NodeMarker();
    if (!marker) return;
    // `platform` is read without a test, so it must not be null once a marker exists.
    marker->transform().SetPosition(platform->GetNode(nodeID).GetPos());
    marker->transform().SetRotation(platform->GetRot());
    marker->SetActive(true);
}

void SelectControl::ClearNode() {
    if (SceneObject* marker = NodeMarker()) marker->SetActive(false);
}

void SelectControl::ClearAll() {
    ClearUnit();
    ClearNode();
}

}  // namespace Garvek
