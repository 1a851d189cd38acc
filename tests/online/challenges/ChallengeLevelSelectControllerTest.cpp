/*
 * Takes the level picker through one full choice, from an empty slot on the challenge screen back
 * to that slot filled, and checks which levels and difficulties are offered on the way.
 */
#include "engine/widgets/Image.h"
#include "online/OnlineGame.h"

namespace Garvek {
namespace {

using ChallengeLevelPicker = OnlineGame;

TEST_F(ChallengeLevelPicker, OffersOnlyDifficultiesWithAResultAndFillsTheSlot) {
    // A highest level of 2 opens level 3 and keeps level 4 locked.
    store().SetInt("highestLevel", 2);
    // The key joins level and difficulty. The 0.7 earns level 1 two of three stars, and the result
    // at difficulty 2 brings out level 2's insane mode.
    store().SetFloat("difficulty1.0", 0.7f);
    store().SetFloat("difficulty2.2", 0.92f);
    Show({});
    Click(PointOn(*Find("Slots/Content").GetChild(3)));
    AwaitScene("01_Challenge_LevelSelect");

    EXPECT_FALSE(IsShown("LevelSelect_3/LockedOverlay"));
    EXPECT_TRUE(IsShown("LevelSelect_4/LockedOverlay"));
    EXPECT_FALSE(IsShown("LevelSelect_1/InsaneMode"));
    EXPECT_TRUE(IsShown("LevelSelect_2/InsaneMode"));
    std::vector<std::string> stars;
    for (SceneObject* star : Find("LevelSelect_1/RecruitContent/StarBox").children()) {
        stars.push_back(star->GetComponent<Image>()->sprite->name);
    }
    EXPECT_THAT(stars, testing::ElementsAre("UI_Icon_StarBronze", "UI_Icon_StarBronze", "UI_Icon_StarEmpty"));

    // A difficulty with no result is no button, so the click goes to the entry, which flashes.
    const Color& flash = Find("LevelSelect_1/Stars/Flash").GetComponent<Image>()->color;
    Tap("LevelSelect_1/SoldierContent");
    ASSERT_EQ(Scene::Name(), "01_Challenge_LevelSelect");
    EXPECT_EQ(flash.a, 1);
    TestApp::Run(2);
    EXPECT_EQ(flash.a, 0);

    Tap("LevelSelect_2/LegenContent");
    EXPECT_EQ(Scene::Name(), "01_Challenge_Main");
    // Child 3 was clicked, which is slot 4.
    EXPECT_EQ(current().slot(4), (Challenge::Slot{2, 2}));
    EXPECT_TRUE(IsShown("CompletedMapClone/DifficultyContent_2"));
}

}  // namespace
}  // namespace Garvek
