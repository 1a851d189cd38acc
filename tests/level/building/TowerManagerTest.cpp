/*
 * Checks which towers may be built at a point and what happens when one is built directly, placed
 * by the scene or dragged from the build bar. Most tests point at the world through the screen: a
 * world point becomes a pointer position, and TowerManager finds the platform, the cell and the
 * towers on offer from that. A drag is a press, the creation of a preview, some time for it to
 * reach the pointer, and a release that either builds the preview or destroys it.
 */
#include "level/building/TowerManager.h"

#include <gmock/gmock.h>

#include "combat/databases/Tower_DB.h"
#include "level/resources/RscManager.h"
#include "level/state/Garvek.h"
#include "support/Heard.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The box is 1 high and centred at -0.55, so its top lies at -0.05, just under the platforms,
// which are therefore hit first from above. It reaches 15 to each side, so x = 20 is beyond it.
const std::string ground = "{name: Ground, layer: 31, position: [0, -0.55, 0], BoxCollider: {size: [30, 1, 30]}}";

/// A platform of 5 x 3 cells that the road crosses, with a button in the bottom left corner of the screen.
TestLevel::Setup Site() {
    // The cells have their centres at x = -2 to 2 and z = -1 to 1, and the road enters at (-2, 0,
    // 0) and leaves at (2, 0, 0).
    return {.objects = {TestLevel::Platform("Maze", 0, 0, 5, 3), ground,
                        TestLevel::PathThrough("Road", {"[-6, 0, 0]", "Maze", "[6, 0, 0]"}),
                        "{name: Screen, Canvas: {}, children: [{name: Button, Image: {},"
                        " Rect: {anchor: bottom-left, size: [80, 80]}}]}"}};
}

SelectInfo Query(Vec3 point) { return TowerManager::GetSelectInfo(TestLevel::OnScreen(point)); }
int Coins() { return RscManager::GetResourceList()[0]; }

std::vector<std::string> OfferedAt(Vec3 point) {
    std::vector<std::string> names;
    // The answer is named so that it outlives the loop, whatever GetBuildableList hands out from
    // it.
    const SelectInfo answer = Query(point);
    for (const UnitTower* tower : answer.GetBuildableList()) names.push_back(tower->object().name);
    return names;
}

// Presses at the point, holds a preview there for 0.2 seconds, which is long enough for it to
// leave its waiting place, and releases. The result is a Ref because a refused drop destroys the
// preview, and the Ref then tests false where a plain pointer would dangle.
Ref<UnitTower> DragTo(TestLevel& level, Vec2 point, const std::string& tower = "Wall") {
    level.Press(point);
    const Ref<UnitTower> dragged = TowerManager::CreateDragNDropTower(TestLevel::Tower(tower));
    level.Run(0.2);
    level.Release();
    return dragged;
}

TEST(BuildBar, HoldsTheChosenTowersInDatabaseOrderAndWhatPerksAddOrSwap) {
    TestLevel level;
    const auto& all = Tower_DB::GetList();
    // The names stand in reverse and with an unknown one between them; the bar must come out in
    // database order without it. They are stored first because the bar is filled during Start.
    level.store().SetString("selectedTower", all[2]->unitName + ";Nonsense;" + all[0]->unitName);
    level.Start({.building = ""});
    EXPECT_THAT(TowerManager::GetBuildableList(), ElementsAre(all[0], all[2]));

    TowerManager::AddBuildable(all[1]->prefabID);
    // The second argument names the tower to replace, and the new one takes its place in the list:
    // 0, 2, 1 becomes 3, 2, 1. The unknown -7 below leaves the list alone and is reported.
    TowerManager::AddBuildable(all[3]->prefabID, all[0]->prefabID);
    TowerManager::AddBuildable(-7);
    EXPECT_THAT(TowerManager::GetBuildableList(), ElementsAre(all[3], all[2], all[1]));
    EXPECT_THAT(level.Problems(),
                ElementsAre("Invalid prefabID? code asks for the tower -7, which content/DB/TowerDB.yaml lacks"));
    level.Run(2);
    EXPECT_THAT(TowerManager::GetActiveTowerList(), IsEmpty()) << "a preview must not build itself";
}

TEST(BuildPoint, OffersWhatMayStandThere) {
    TestLevel level(Site());
    EXPECT_THAT(OfferedAt({1.3f, 0, 1}), ElementsAre("Wall", "Mine", "Turret"));
    // The hit at x = 1.3 is snapped to the centre of its cell at x = 1.
    EXPECT_EQ(Query({1.3f, 0, 1}).GetPos(), Vec3(1, 0, 1));
    // A mine does not stand in the way of creeps, so it may be built even where a wall would shut
    // the road.
    EXPECT_THAT(OfferedAt({-2, 0, 0}), ElementsAre("Mine")) << "the entry must stay open";

    level.Build("Turret", "Maze", {-1, 0, 1});
    UnitTower* second = level.Build("Turret", "Maze", {0, 0, 1});
    EXPECT_THAT(OfferedAt({0, 0, 1}), IsEmpty());
    EXPECT_EQ(Query({0, 0, 1}).GetTower(), second);
    EXPECT_THAT(OfferedAt({1, 0, 1}), ElementsAre("Wall", "Mine")) << "two turrets is the limit";

    // With one turret gone the limit no longer applies, so Turret is back, while Mine is now
    // barred by the platform itself.
    second->Destroyed();
    level.Get<BuildPlatform>("Maze").unavailablePrefabIDList = {TestLevel::Tower("Mine")->prefabID};
    EXPECT_THAT(OfferedAt({1, 0, 1}), ElementsAre("Wall", "Turret"));
}

TEST(BuildPoint, OffThePlatformsIsInvalidButKnowsTheGround) {
    TestLevel level(Site());
    for (auto [x, hasWorldPoint] : {std::pair{10.f, true}, {20.f, false}}) {
        const SelectInfo answer = Query({x, 0, 0});
        EXPECT_EQ(answer.invalidText, "No platform has been found");
        EXPECT_EQ(answer.HasWorldPoint(), hasWorldPoint);
        EXPECT_FALSE(answer.HasValidPoint() || answer.AvailableForBuild());
    }
}

TEST(Building, IsPaidForOrRefused) {
    // A turret costs 30, so 40 pays for the first and leaves 10, too little for the second. The
    // platform is turned by 90 degrees, and the tower takes over that heading, which makes it face
    // +x.
    TestLevel level({.resources = "rscList: [40]", .objects = {TestLevel::Platform("Field", 0, 0, 3, 1, 90)}});
    BuildPlatform* field = &level.Get<BuildPlatform>("Field");
    EXPECT_NEAR(TowerManager::BuildTower(TestLevel::Tower("Turret"), field, 0)->transform().forward().x, 1, 1e-5f);
    EXPECT_EQ(TowerManager::BuildTower(TestLevel::Tower("Turret"), field, 1), nullptr);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(field->GetNode(1).IsOccupied());
}

TEST(Building, TheScenesTowersTakeTheNearestNodeOrAPlatformOfTheirOwn) {
    // East has its cells at x = 0.5 and 1.5, so Near at 0.6 moves to node 0. Far and Beside are 5
    // away from both platforms and get their own; these lie just 0.9 apart, yet a query at either
    // must find the right tower.
    TestLevel level({.objects = {TestLevel::Platform("West", -1, 0, 2, 1), TestLevel::Platform("East", 1, 0, 2, 1),
                                 "{use: fixture/Wall, name: Near, position: [0.6, 0, 0.2]}",
                                 "{use: fixture/Wall, name: Far, position: [0, 0, 5]}",
                                 "{use: fixture/Wall, name: Beside, position: [0.9, 0, 5]}"}});
    EXPECT_EQ(level.Get<BuildPlatform>("East").GetNode(0).GetTower(), &level.Get<UnitTower>("Near"));
    EXPECT_EQ(level.Find("Near").transform().position(), Vec3(0.5f, 0, 0));
    EXPECT_EQ(Query({0, 0, 5}).GetTower(), &level.Get<UnitTower>("Far"));
    EXPECT_EQ(Query({0.9f, 0, 5}).GetTower(), &level.Get<UnitTower>("Beside"));
}

TEST(DragAndDrop, ThePreviewWaitsAMomentFollowsThePointerAndIsBuiltOnRelease) {
    TestLevel level(Site());
    level.Press(TestLevel::OnScreen({1, 0, 1}));
    UnitTower* tower = TowerManager::CreateDragNDropTower(TestLevel::Tower("Wall"));
    level.Run(0.1);
    // Until its wait is over the preview is parked high above the scene.
    EXPECT_EQ(tower->GetPos().y, 999);
    level.Run(0.1);
    EXPECT_EQ(tower->GetPos(), Vec3(1, 0, 1));
    level.MoveTo(TestLevel::OnScreen({-1, 0, -1}));
    level.Release();

    EXPECT_EQ(Query({-1, 0, -1}).GetTower(), tower);
    EXPECT_EQ(Coins(), 90);
    // The phase outlasts the release for a moment, so code that asks during the same click still
    // sees a drag.
    EXPECT_TRUE(TowerManager::InDragNDropPhase());
    level.Run(0.2);
    EXPECT_FALSE(TowerManager::InDragNDropPhase());
}

TEST(DragAndDrop, ADropThatCannotBeBuiltCostsNothingAndSaysWhy) {
    TestLevel::Setup setup = Site();
    // 25 is enough for a wall at 10 but not for a turret at 30, so the turret case fails for its
    // price alone.
    setup.resources = "rscList: [25]";
    TestLevel level(setup);
    level.Build("Wall", "Maze", {1, 0, 1});
    using Messages = std::vector<std::string>;
    // In turn: a cell that is taken, the entry of the road, bare ground off the platform, a tower
    // that is too dear, and the button, where the drop is a silent cancel.
    for (auto [point, tower, messages] :
         {std::tuple{TestLevel::OnScreen({1, 0, 1}), "Wall", Messages{"Invalid Build Point"}},
          {TestLevel::OnScreen({-2, 0, 0}), "Wall", {"Invalid Build Point"}},
          {TestLevel::OnScreen({9, 0, 9}), "Wall", {"Invalid Build Point"}},
          {TestLevel::OnScreen({0, 0, 1}), "Turret", {"Insufficient Resources"}},
          {level.PointOn("Button"), "Wall", {}}}) {
        // Created inside the loop, so it holds the messages of this drop alone.
        Heard popups(onPopupMessageE);
        EXPECT_FALSE(DragTo(level, point, tower));
        EXPECT_EQ(popups.values, messages);
        EXPECT_FALSE(TowerManager::InDragNDropPhase());
    }
    EXPECT_EQ(Coins(), 25);
}

TEST(DragAndDrop, EveryDragAsksAfreshThoughThePointerHasNotMoved) {
    TestLevel level(Site());
    const Vec2 point = TestLevel::OnScreen({1, 0, 1});
    level.Press(point);
    const Ref<UnitTower> cancelled = TowerManager::CreateDragNDropTower(TestLevel::Tower("Wall"));
    level.Run(0.2);
    // The secondary button cancels the drag and destroys the preview while the primary one is
    // still held.
    level.Click(point, PointerButton::Secondary);
    level.Release();
    EXPECT_FALSE(cancelled);

    // The pointer is where it was, so an answer kept from the cancelled drag would leave this
    // preview without a place.
    const Ref<UnitTower> built = DragTo(level, point);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->GetPos(), Vec3(1, 0, 1));
}

TEST(FreeFormBuilding, NeedsOpenGround) {
    TestLevel level({.building = "freeFormMode: true", .objects = {ground}});
    const Ref<UnitTower> first = DragTo(level, TestLevel::OnScreen({3.3f, 0, 2}));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->GetPos().x, 3.3f, 0.01f);
    EXPECT_EQ(Query(first->GetPos()).GetTower(), first);
    // The first tower stands at x = 3.3: 4 is 0.7 away and too close, 4.5 is 1.2 away and free,
    // and 20 lies beyond the ground.
    for (auto [x, builds] : {std::pair{4.f, false}, {4.5f, true}, {20.f, false}})
        EXPECT_EQ(DragTo(level, TestLevel::OnScreen({x, 0, 2})) != nullptr, builds) << x;
}

TEST(FreeFormBuilding, ATowerTakesOnlyAPlatformOfItsOwnWithIt) {
    TestLevel level({.building = "freeFormMode: true",
                     .objects = {TestLevel::Platform("Field", 0, 0, 3, 1), "{use: fixture/Wall, name: OnField}",
                                 "{use: fixture/Wall, name: Apart, position: [0, 0, 5]}"}});
    // OnField stands on a platform of the scene, which must survive it, whereas the platform under
    // Apart was made for that tower and goes with it.
    for (const char* name : {"OnField", "Apart"}) level.Get<UnitTower>(name).Destroyed();
    level.RunFrames(2);
    EXPECT_TRUE(Query(origin).HasValidPoint());
    EXPECT_FALSE(Query({0, 0, 5}).HasValidPoint());
}

}  // namespace
}  // namespace Garvek
