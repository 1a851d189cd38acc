/*
 * Declares a component whose selection is static, so callers need no pointer to it; `OnCreate`
 * sets the instance through which the static methods reach the markers.
 */
#pragma once

#include "level/Prelude.h"

namespace Garvek {

class BuildPlatform;
class RangeIndicator;
class Unit;

/// Holds the selected unit, and shows its range and the marked node.
class SelectControl : public Component {
public:
    static inline Ref<SelectControl> instance;
    static inline Ref<Unit> selectedUnit;

    Ref<RangeIndicator> rIndicator;
    Ref<SceneObject> nIndicator;

    static void Describe(Fields<SelectControl>& fields);
    void OnCreate() override;
    void OnStart() override;

    static Unit* GetSelectedUnit() { return selectedUnit; }
    static void SelectUnit(Unit* unit);
    // Selects the same unit again, so that its range is drawn anew from the current position and
    // range.
    static void RefreshUnit() { SelectUnit(selectedUnit); }
    static void ClearUnit();

    static void SelectNode(BuildPlatform* platform, int nodeID);
    static void ClearNode();
    static void ClearAll();
};

}  // namespace Garvek
