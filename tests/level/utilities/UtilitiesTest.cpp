/*
 * Checks the small helpers that level code shares: finding objects by path, fading panels, delayed
 * calls that survive a change of scene, and copying structs field by field. The tests do not
 * depend on each other.
 */
#include <gmock/gmock.h>

#include "combat/units/Stats.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/utilities/CoroutineManager.h"
#include "level/utilities/GameObjectTools.h"
#include "level/utilities/ObjectCopier.h"
#include "level/utilities/UI.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

TEST(GameObjectTools, APathFollowsOnlyTheFirstObjectAndDescendantsComeFirst) {
    TestGame game;
    game.OpenObjects(R"([{name: A, active: false, children: [{name: B, children: [{name: B, tag: Inner}]}]},
                         {name: A, children: [{name: C}]}])");
    // The second A does have a C, but the search is bound to the first A, which counts although it
    // is inactive.
    EXPECT_EQ(GameObjectTools::Find("A/C"), nullptr);
    EXPECT_EQ(GameObjectTools::Find("A/B/B")->tag, "Inner");
    // Both B objects match, and the deeper one is returned.
    EXPECT_EQ(GameObjectTools::FindInChildren("B", GameObjectTools::Find("A"))->tag, "Inner");
}

TEST(Fades, RunOnTheRealClockAndShowAndHideTheirObject) {
    TestGame game;
    game.OpenObjects("[{name: Panel, active: false, CanvasGroup: {}}]");
    SceneObject& panel = game.Find("Panel");
    CanvasGroup* group = panel.GetComponent<CanvasGroup>();
    // Game time stands still, so only real time can move the fade: 0.2 of 0.4 seconds gives an
    // alpha of about 0.5.
    Time::SetScale(0);

    UI::FadeIn(group, 0.4f, &panel);
    game.Run(0.2);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_NEAR(group->alpha, 0.5f, 0.06f);
    game.Run(0.25);
    EXPECT_EQ(group->alpha, 1);

    UI::FadeOut(group, 0.25f, &panel);
    game.Run(0.3);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(group->alpha, 0);
}

TEST(CoroutineManager, TheFirstOutlivesItsSceneAndLaterOnesGiveWay) {
    TestGame game;
    game.OpenObjects("[]");
    bool ran = false;
    CoroutineManager::GetOrCreate().CallLater(1, [&] { ran = true; });
    // This scene brings its own manager, which has to give way to the first, since that one holds
    // the pending call.
    game.OpenObjects("[{name: CoroutineManager, CoroutineManager: {}}]");
    game.Run(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Scene::FindComponents<CoroutineManager>().size(), 1);
}

TEST(ObjectCopier, CopiesEveryDescribedField) {
    const Stats copy = ObjectCopier::Clone(Stats{.cost = {1, 2}, .hp = 7});
    EXPECT_EQ(copy.hp, 7);
    EXPECT_THAT(copy.cost, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace Garvek
