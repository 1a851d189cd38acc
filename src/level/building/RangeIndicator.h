#pragma once

#include "level/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Garvek {

class Unit;

/// Outlines a unit's attack range on the ground: a circle, or an arc for a field of view.
class RangeIndicator : public Component {
public:
    int maxSegmentCount = 50;  ///< of a full circle

    bool refreshEveryFrame = false;
    Ref<LineRenderer> line;
    Ref<Unit> activeUnit;

    static void Describe(Fields<RangeIndicator>& fields);
    void OnCreate() override;
    void OnFrame() override;

    void Show(Unit* unit);
    void Hide() { object().SetActive(false); }
    void CreatePoints(Unit* unit);

private:
    void MoveTo(Unit* unit);
};

}  // namespace Garvek
