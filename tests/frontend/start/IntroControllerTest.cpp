/*
 * Opens the intro scene and checks what it leaves in the store, which player it uploads and when
 * it gives way to the main menu. Bare TestGame runs show what is made up for a new player, while
 * the MenuGame fixture brings a player with progress that the scene must keep.
 */
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

using testing::MatchesRegex;

TEST(Intro, TheFirstRunMakesUpAPlayerAndLaterRunsLeaveThemAlone) {
    TestGame game;
    game.Open("00_Intro");
    const Store& first = game.store();
    EXPECT_EQ(first.GetInt("Diamond"), 83'886'080);
    EXPECT_EQ(first.GetInt("highestLevel", -1), 0);
    EXPECT_EQ(first.GetInt("IsDirty"), 1);
    EXPECT_THAT(first.GetString("User"), MatchesRegex("[0-9]{9}"));
    const std::string id = first.GetString("PlayerUID");
    EXPECT_THAT(id, MatchesRegex("ZRV[A-Z0-9]{8}"));

    // Zero is the telling amount: a scene that looked at the balance and not at whether the key
    // exists would hand out the diamonds again.
    game.store().SetInt("Diamond", 0);
    game.Restart();
    game.Open("00_Intro");
    EXPECT_EQ(game.store().GetInt("Diamond"), 0);
    EXPECT_EQ(game.store().GetString("PlayerUID"), id);
}

TEST(Intro, TheCountryIsTheDevicesOrElseSwitzerland) {
    // Esperanto belongs to no country, so "eo" takes the fallback.
    for (const auto& [culture, country] : {std::pair{"de_DE", "DEU"}, {"eo", "CHE"}}) {
        TestGame game({.culture = culture});
        game.Open("00_Intro");
        EXPECT_EQ(game.store().GetString("country"), country);
    }
}

using IntroScene = MenuGame;

TEST_F(IntroScene, KeepsEarlierProgressUploadsThePlayerAndEndsInTheMainMenu) {
    Open("00_Intro");
    EXPECT_EQ(diamonds(), 1000);
    EXPECT_EQ(store().GetInt("highestLevel"), 6);
    Await("the upload", [&] { return !backend.requests().empty(); });
    EXPECT_THAT(backend.requests()[0].body, testing::HasSubstr("Ann"));
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "01_MainMenu"; }, 25));
}

TEST_F(IntroScene, CanBeSkippedAfterEightSeconds) {
    Open("00_Intro");
    // The two runs stop at 7.8 and 8.2 seconds, on either side of the eight.
    TestApp::Run(7.8);
    EXPECT_FALSE(IsShown("ButtonSkip"));
    TestApp::Run(0.4);
    Tap("ButtonSkip");
    EXPECT_EQ(Scene::Name(), "01_MainMenu");
}

}  // namespace
}  // namespace Garvek
