/*
 * Draws a unit's attack range as a line whose points are rebuilt around the unit's position. A
 * call to `Show` stores the unit, and for a preview, which may still be moving, the frame update
 * then rebuilds the line every frame. Once the stored reference is empty, the next frame hides the
 * object.
 */
#include "level/building/RangeIndicator.h"

#include "combat/units/Unit.h"
#include "engine/render/LineRenderer.h"

namespace Garvek {

void RangeIndicator::Describe(Fields<RangeIndicator>& fields) {
    fields.Add("maxSegmentCount", &RangeIndicator::maxSegmentCount);
}

void RangeIndicator::OnCreate() {
    line = &object().GetOrAddComponent<LineRenderer>();
    transform().SetRotation(Euler(90, 0, 0));
    if (!activeUnit) Hide();  // one that the scene left inactive is created by its first `Show`
}

void RangeIndicator::OnFrame() {
    if (!activeUnit)
        Hide();
    else if (refreshEveryFrame)
        MoveTo(activeUnit);
}

void RangeIndicator::Show(Unit* unit) {
    activeUnit = unit;
    refreshEveryFrame = unit->IsPreview();
    object().SetActive(true);
    MoveTo(unit);
}

void RangeIndicator::MoveTo(Unit* unit) {
    // The points are built around this transform, so it has to move first.
    transform().SetPosition(unit->GetPos());
    CreatePoints(unit);
}

void RangeIndicator::CreatePoints(Unit* unit) {
    const bool arc = unit->UseDirectionalTargeting();
    const float fov = arc ? unit->targetingFov : 360;
    // Rounds up, so a narrow arc still gets a segment: 90 degrees with a maximum of 50 gives 12.5,
    // hence 13.
    const int segments = std::max(1, CeilToInt(fov * static_cast<float>(maxSegmentCount) / 360));
    float angle = arc ? EulerAngles(unit->transform().rotation() * Euler(0, unit->targetingDir, 0)).y - fov / 2 : 0;

    const float radius = unit->GetAttackRange();
    line->startWidth = line->endWidth = radius / 4;
    const float middle = radius - line->startWidth / 2;  // so that the outer edge lies on the range
    line->points.clear();
    for (int i = 0; i <= segments; ++i, angle += fov / static_cast<float>(segments))
        line->points.push_back(transform().position() + Euler(0, angle, 0) * forwardAxis * middle);
}

}  // namespace Garvek
