/*
 * Builds towers from the bar in both build modes: dragging one to the map, and choosing a node
 * first and then a button. Most checks compare what the interface shows with the state of
 * TowerManager, such as the tower count and the price. Nearly every test creates its own
 * PlayedLevel, in a loop where a setting varies, so that coins and towers of one round do not
 * reach the next.
 */
#include "ui/bars/UIBuildButton.h"

#include "level/building/SelectControl.h"
#include "ui/PlayedLevel.h"
#include "ui/towers/UITooltip.h"

namespace Garvek {
namespace {

constexpr int gatlingID = 2, beaconID = 12;

TEST(DragAndDrop, ATowerDraggedFromTheBarIsBuiltAndPaidFor) {
    for (const bool touch : {false, true}) {
        PlayedLevel game;
        game.Enter();
        game.UseTouch(touch);
        // Kept to tell later whether the drag also moved the camera, which takes the same gesture
        // over the map.
        const Vec3 rig = game.Find("Rig").transform().position();

        const UnitTower& tower = game.Build(PlayedLevel::plasma, 2, -1);
        EXPECT_EQ(tower.unitName, "Plasma Tower");
        EXPECT_LT(Distance(tower.GetPos(), {2, 0, -1}), 0.01f);
        // The level starts with 1000 coins, so the label must show 1000 less the price.
        EXPECT_EQ(game.TextOf("CoinItem"), std::to_string(1000 - PlayedLevel::Price(PlayedLevel::plasma)));
        EXPECT_FALSE(game.IsShown("TowerCard")) << "the drop is no click on the tower";
        EXPECT_EQ(game.Find("Rig").transform().position(), rig) << "nor is the drag a pan";
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
    }
}

TEST(DragAndDrop, TheLabelWarnsOnlyOverGroundWhereTheTowerCannotStand) {
    PlayedLevel game;
    game.Enter();
    // Press, move and release are sent apart here, because the label can only be seen while the
    // tower is still being dragged.
    game.Press(game.PointOn(PlayedLevel::BuildButton(0)));
    game.Run(0.2);
    EXPECT_FALSE(game.IsShown("DragLabel"));
    game.MoveTo(PlayedLevel::At(0, 0));
    EXPECT_FALSE(game.IsShown("DragLabel"));
    game.MoveTo(PlayedLevel::At(0, 4));
    EXPECT_TRUE(game.IsShown("DragLabel"));
    EXPECT_EQ(game.TextOf("DragLabel"), "Invalid Pos");

    game.Release();
    EXPECT_FALSE(game.IsShown("DragLabel"));
    EXPECT_EQ(PlayedLevel::TowerCount(), 0);
}

TEST(DragAndDrop, ATowerThatCostsTooMuchIsRefused) {
    PlayedLevel game;
    game.Enter();
    // Coins gives a reference into the resource list, so this sets the real amount, one short of
    // the price. The refusal must come on the press, before anything is dragged.
    PlayedLevel::Coins() = PlayedLevel::Price(0) - 1;
    game.Press(game.PointOn(PlayedLevel::BuildButton(0)));
    EXPECT_TRUE(game.Says("Insufficient resources"));
    EXPECT_FALSE(TowerManager::InDragNDropPhase());
}

TEST(DragAndDrop, FreeFormGroundForcesDraggingAndKeepsATowersLimit) {
    PlayedLevel game;
    game.Enter("freeForm: true, interface: {buildMode: PointNBuild}");
    // Free-form ground cannot go with PointNBuild: the level reports the change of mode, and that
    // must be the only problem reported.
    EXPECT_THAT(game.Problems(), testing::ElementsAre(testing::HasSubstr("changed to DragNDrop instead")));
    TowerManager::GetBuildableList()[0]->limitInScene = 1;

    game.Build(0, 1.3f, -2.2f);
    game.DragTower(0, PlayedLevel::At(-3, 0));
    EXPECT_EQ(PlayedLevel::TowerCount(), 1);

    game.Tap(PlayedLevel::At(1.3f, -2.2f));
    game.Tap("ButtonSell");
    ASSERT_TRUE(game.RunUntil([] { return PlayedLevel::TowerCount() == 0; }));
    // The same drag to the same place failed while the first tower stood. That it works after the
    // sale shows that the limit had refused it, not the ground, and that a sold tower no longer
    // counts.
    game.DragTower(0, PlayedLevel::At(-3, 0));
    EXPECT_EQ(PlayedLevel::TowerCount(), 1);
}

TEST(BuildBar, FollowsThePerksAndStaysCentred) {
    PlayedLevel game;
    game.Enter();
    const Rect& row = *game.Find("Row").GetComponent<Rect>();
    // The row shifts left by 68 for each button after the first: 2 * 68 = 136 for three buttons, 3
    // * 68 = 204 for four.
    EXPECT_EQ(row.anchoredPosition().x, -136);

    TowerManager::AddBuildable(beaconID);
    EXPECT_EQ(row.anchoredPosition().x, -204);
    // The second argument names the entry to replace, so the count stays at four. The new tower
    // takes index 0 from the Gatling, and the beacon added before stays at index 3.
    TowerManager::AddBuildable(beaconID + 1, gatlingID);
    EXPECT_EQ(UIBuildButton::instance->buildButtons.size(), 4);
    EXPECT_EQ(game.TextOf(PlayedLevel::BuildButton(0)), std::to_string(PlayedLevel::Price(0)));
    EXPECT_EQ(game.Build(0, 0, 0).prefabID, beaconID + 1);
    EXPECT_EQ(game.Build(3, 1, 0).prefabID, beaconID);
}

TEST(PointAndBuild, TheBarOpensOnANodeShowsASampleAndBuildsThere) {
    for (const std::string ring : {"false", "true"}) {
        PlayedLevel game;
        game.Enter("interface: {buildMode: PointNBuild, ring: " + ring + "}");
        // Hovering marks the node but does not open the bar; that takes a tap.
        game.MoveTo(PlayedLevel::At(-2, 1));
        EXPECT_FALSE(UIBuildButton::IsActive());
        EXPECT_TRUE(game.IsShown("NodeMarker"));

        game.Tap(PlayedLevel::At(1, 0));
        game.MoveTo(game.PointOn(PlayedLevel::BuildButton(PlayedLevel::flame)));
        EXPECT_EQ(game.TextOf("TooltipName"), "Flame Tower");
        ASSERT_NE(SelectControl::GetSelectedUnit(), nullptr);
        // While the pointer rests on a button, the selected unit is a sample of that tower, not
        // one that was built.
        EXPECT_TRUE(SelectControl::GetSelectedUnit()->IsPreview());

        game.Tap(PlayedLevel::BuildButton(PlayedLevel::flame));
        ASSERT_EQ(PlayedLevel::TowerCount(), 1);
        EXPECT_LT(Distance(TowerManager::GetActiveTowerList()[0]->GetPos(), {1, 0, 0}), 0.01f);
        EXPECT_FALSE(UIBuildButton::IsActive());
        EXPECT_EQ(UITooltip::instance->canvasGroup->alpha, 0);

        // Going to another node first makes sure that the tap on the tower is a fresh one: it must
        // open the tower's card and leave no build bar open.
        game.Tap(PlayedLevel::At(-3, -1));
        game.Tap(PlayedLevel::At(1, 0));
        EXPECT_FALSE(UIBuildButton::IsActive());
        EXPECT_TRUE(game.IsShown("TowerCard"));
        EXPECT_TRUE(game.IsShown("RangeRing"));
    }
}

TEST(PointAndBuild, ARingOfThreeLeavesTheBottomOpen) {
    // Twice 1366 by 768, so the positions are halved below and the centre is expected at x = 1366
    // / 2 = 683.
    PlayedLevel game({.width = 2732, .height = 1536});
    game.Enter("interface: {buildMode: PointNBuild, ring: true}");
    game.Tap(PlayedLevel::At(0, 0));
    const auto place = [&](int idx) {
        return Vec2(game.Find(PlayedLevel::BuildButton(idx)).transform().position()) / 2.f;
    };
    const Vec2 centre = (place(0) + place(1) + place(2)) / 3.f;
    EXPECT_NEAR(centre.x, 683, 0.1f);
    // The buttons sit 73.5 from the centre, 120 degrees apart: 73.5 * cos 30° = 63.65 and 73.5 *
    // sin 30° = 36.75. Offsets from a mean add up to zero, so with button 0 at the lower right and
    // button 1 at the top, button 2 must be at the lower left.
    EXPECT_LT(Distance(place(0) - centre, Vec2(63.65f, -36.75f)), 0.1f);
    EXPECT_LT(Distance(place(1) - centre, Vec2(0, 73.5f)), 0.1f);
}

TEST(PointAndBuild, TouchModeBuildsOnTheSecondTapOfOneButton) {
    PlayedLevel game;
    game.Enter("interface: {buildMode: PointNBuild, touchMode: true}");
    game.UseTouch(true);
    game.Tap(PlayedLevel::At(1, 0));
    game.Tap(PlayedLevel::BuildButton(0));
    game.Tap(PlayedLevel::BuildButton(1));
    EXPECT_FALSE(game.IsLit(PlayedLevel::BuildButton(0)));
    EXPECT_TRUE(game.IsLit(PlayedLevel::BuildButton(1)));

    // Choosing another node drops the armed button, so the next tap on button 1 only arms it again
    // and the one after that builds.
    game.Tap(PlayedLevel::At(2, 0));
    game.Tap(PlayedLevel::BuildButton(1));
    EXPECT_EQ(PlayedLevel::TowerCount(), 0) << "another node asks again";
    game.Tap(PlayedLevel::BuildButton(1));
    EXPECT_EQ(PlayedLevel::TowerCount(), 1);
}

}  // namespace

}  // namespace Garvek
