/*
 * Checks the marks drawn over a level: the construction and health bars of a tower, the pooled
 * floating texts, and the flashing of a widget. The tests change the game's state, let frames or
 * seconds pass, and then read the alpha, position or activity of the overlay items.
 */
#include "level/state/Garvek.h"
#include "ui/PlayedLevel.h"
#include "ui/overlays/OverlayPoint.h"
#include "ui/overlays/UIOverlayHP.h"
#include "ui/overlays/UIOverlayText.h"

namespace Garvek {
namespace {

TEST(Overlays, BarsFollowATowerWhileItIsBuiltAndOnceItIsHurt) {
    PlayedLevel game({.width = 2048, .height = 1536});
    game.Enter();
    game.DragTower(0, PlayedLevel::At(2, 1));
    EXPECT_TRUE(game.IsShown("ConstructBar"));
    game.Run(3);
    EXPECT_FALSE(game.IsShown("ConstructBar"));

    UnitTower& tower = *TowerManager::GetActiveTowerList()[0];
    const auto& items = Scene::FindComponent<UIOverlayHP>()->overlayItemList;
    // The bar is found by its unit, as its place in the list says nothing about the tower.
    const auto bar = std::ranges::find_if(items, [&](const UIHPOverlayItem* item) { return item->unit == &tower; });
    ASSERT_NE(bar, items.end());
    EXPECT_EQ((*bar)->canvasG->alpha, 0);
    tower.hp /= 4;
    game.RunFrames();
    EXPECT_EQ((*bar)->canvasG->alpha, 1);
    // A quarter of the full health is left, so the slider stands at 0.25.
    EXPECT_NEAR((*bar)->slider->value(), 0.25f, 0.01f);
    EXPECT_LT(Distance((*bar)->transform().position(), ScreenPoint({2, 0.5f, 1})), 0.1f);
}

TEST(Overlays, ThePoolGrowsOnlyWhenEveryItemIsBusy) {
    PlayedLevel game;
    game.Enter();
    const auto& items = Scene::FindComponent<UIOverlayText>()->overlayItemList;
    for (int round = 0; round < 2; ++round) {
        // The second burst comes after the first has faded, so it must find all 31 items free and
        // leave the size at 31.
        for (int i = 0; i < 31; ++i) TextOverlay("7", origin);
        game.Run(0.24);
        EXPECT_EQ(items.back()->canvasG->alpha, 1);
        game.Run(0.28);
        EXPECT_FALSE(items.back()->object().activeSelf());
        EXPECT_EQ(items.size(), 31);
    }
}

TEST(Overlays, ALevelMayDoWithoutFloatingTexts) {
    PlayedLevel game;
    game.Enter("interface: {floatingText: false}");
    TextOverlay("7", origin);
    EXPECT_FALSE(game.IsShown("FloatingText"));
}

TEST(Flashing, GoesBySecondsAndNotByTheShareOfItsPeriod) {
    TestGame game;
    game.OpenObjects("- {name: Lamp, UI_Flashing: {frequency: 2}}");
    float darkest = 1;
    // The lowest alpha of 100 frames is kept, so the frame of the dip does not matter.
    for (int frame = 0; frame < 100; ++frame, game.RunFrames())
        darkest = std::min(darkest, game.Find("Lamp").GetComponent<CanvasGroup>()->alpha);
    EXPECT_NEAR(darkest, 0.5f, 0.03f);
}

}  // namespace

}  // namespace Garvek
