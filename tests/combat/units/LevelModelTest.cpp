/*
 * Follows the shipped Gun tower through its first construction and one upgrade, checking that the
 * turret's model and scale change at the end of the upgrade and not at its start.
 */
#include "combat/units/LevelModel.h"

#include "combat/Arena.h"
#include "engine/assets/Templates.h"
#include "engine/render/ModelRenderer.h"

namespace Garvek {
namespace {

TEST(LevelModel, ATowerChangesAndGrowsWhenItsUpgradeIsDone) {
    Arena arena;
    UnitTower& tower = arena.Place(*LoadTemplate("towers/Gun").GetComponent<UnitTower>());
    const SceneObject& turret = *tower.turretPivot;
    // Held by reference, so the later checks see whichever model the renderer has by then.
    const Asset<Model>& shown = turret.GetComponent<ModelRenderer>()->model;
    ASSERT_TRUE(arena.RunUntil([&] { return !tower.InConstruction(); }));

    tower.Upgrade();
    // Two frames into the upgrade the tower must still look like its first level.
    arena.RunFrames(2);
    EXPECT_EQ(shown, LoadAsset<Model>("towers/Gun:Turret1"));
    EXPECT_EQ(turret.transform().localScale().x, 1);

    ASSERT_TRUE(arena.RunUntil([&] { return !tower.InConstruction(); }));
    EXPECT_EQ(shown, LoadAsset<Model>("towers/Gun:Turret2"));
    EXPECT_GT(turret.transform().localScale().x, 1);
}

}  // namespace
}  // namespace Garvek
