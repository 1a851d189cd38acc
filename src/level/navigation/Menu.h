#pragma once

#include <string_view>

namespace Garvek {

/// The ways to the front end's scenes.
class Menu {
public:
    /// Loads any scene, and returns the game clock to its normal speed.
    static void Load(std::string_view scene);

    /// Where every other screen leads back to.
    static constexpr std::string_view mainMenu = "01_MainMenu";

    static void MainMenu() { Load(mainMenu); }
    static void ShowLevelSelect() { Load("02_LevelSelect"); }
    static void ShowTutorialLevelSelect() { Load("02_LevelSelect_TUT"); }
    static void ShowTowerSelect() { Load("03_TowerSelect"); }
    static void ShowTutorialTowerSelect() { Load("03_TowerSelect_TUT"); }
    static void ShowDifficultySelect() { Load("04_DifficultySelect"); }
    static void ShowTutorialDifficultySelect() { Load("04_DifficultySelect_TUT"); }
    static void ShowSupportSelect() { Load("04_SupportSelect"); }
    static void ShowTutorialSupportSelect() { Load("04_SupportSelect_TUT"); }
    static void ShowShop() { Load("05_AbilityShop"); }
    static void ShowTutorialShop() { Load("05_AbilityShop_TUT"); }
    static void ShowLeaderboard() { Load("06_Leaderboards"); }
    static void ShowSettings() { Load("08_Settings"); }
    static void ShowVideos() { Load("09_Videos"); }
    static void ShowChallenges() { Load("00_Challenge_Home"); }
    static void ShowChallengeMain() { Load("01_Challenge_Main"); }

    /// Remembers the running scene for `CloseDiamondStore`.
    static void ShowStore();
    static void CloseDiamondStore();
};

}  // namespace Garvek
