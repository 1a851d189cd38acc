/*
 * Checks the range outline and the cell marker that appear when a tower, a preview or a node is
 * selected. The fixture builds its level anew for each test, with three cells of size 2 centred at
 * x = -2, 0 and 2, and the tests drive the selection through static calls on SelectControl.
 */
#include "level/building/SelectControl.h"

#include <gmock/gmock.h>

#include "engine/render/LineRenderer.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

class Selection : public testing::Test {
protected:
    const LineRenderer& Outline() { return level.Get<LineRenderer>("Range"); }

    TestLevel level{
        {.building = "gridSize: 2, buildableList: [/fixture/Turret]",
         .objects = {TestLevel::Platform("Field", 0, 0, 6, 2), "{name: Range, RangeIndicator: {}}", "{name: Marker}",
                     "{name: Select, SelectControl: {rIndicator: Range, nIndicator: Marker}}"}}};
};

TEST_F(Selection, TheOutlinesOuterEdgeLiesOnTheRangeUntilTheTowerIsGone) {
    SelectControl::SelectUnit(level.Build("Mine", "Field", {2, 0, 0}));
    EXPECT_FALSE(level.IsShown("Range"));

    UnitTower* turret = level.Build("Turret", "Field", origin);
    SelectControl::SelectUnit(turret);
    EXPECT_TRUE(level.IsShown("Range"));
    EXPECT_EQ(Outline().points.size(), 51);
    // The line has a width, so its points lie half of that inside the range of 4.
    for (Vec3 point : Outline().points) EXPECT_NEAR(Length(point) + Outline().startWidth / 2, 4, 1e-4f);

    turret->Destroyed();
    level.RunFrames(3);
    EXPECT_FALSE(level.IsShown("Range"));
}

TEST_F(Selection, AFieldOfViewIsAnArcAroundItsDirection) {
    UnitTower* turret = level.Build("Turret", "Field", origin);
    turret->targetingFov = 90;
    turret->targetingDir = 45;
    SelectControl::SelectUnit(turret);
    ASSERT_EQ(Outline().points.size(), 14);
    // 90 degrees around 45 run from 0, which is +z, to 90, which is +x, at a radius of 4 - 0.5 =
    // 3.5.
    EXPECT_LT(Distance(Outline().points.front(), {0, 0, 3.5f}), 1e-3f);
    EXPECT_LT(Distance(Outline().points.back(), {3.5f, 0, 0}), 1e-3f);
}

TEST_F(Selection, TheOutlineFollowsAPreviewAndTheMarkerCoversACell) {
    BuildPlatform* field = &level.Get<BuildPlatform>("Field");
    SelectControl::SelectNode(field, 2);
    EXPECT_EQ(level.Find("Marker").transform().position(), Vec3(2, 0, 0));
    EXPECT_EQ(level.Find("Marker").transform().localScale(), Vec3(2));

    TowerManager::ShowSampleTower(TestLevel::Tower("Turret")->prefabID, SelectInfo(field, 2));
    SelectControl::GetSelectedUnit()->transform().Translate({1, 0, 0});
    // The preview went from x = 2 to 3, and the outline is read after it had a chance to update;
    // its first point then lies 3.5 along z from there.
    level.RunFrames();
    EXPECT_LT(Distance(Outline().points.front(), {3, 0, 3.5f}), 1e-3f);

    TowerManager::HideSampleTower();
    // No frame runs in between, so hiding the preview must take the outline away at once.
    EXPECT_FALSE(level.IsShown("Range") || level.IsShown("TurretClone"));
}

}  // namespace
}  // namespace Garvek
