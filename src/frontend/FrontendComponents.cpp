/*
 * Ties menu scenes to the components that lead on from them, then gives the component types the
 * names by which content refers to them. A type that runs a scene stands in both blocks, since
 * content has to be able to place it there. The names are plain strings beside the types, so a
 * class can be renamed freely, while a changed string no longer matches the content that uses it.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/behaviours/AspectRatioFit.h"
#include "frontend/behaviours/ButtonClick.h"
#include "frontend/behaviours/Load_TestScene.h"
#include "frontend/behaviours/MoveObject.h"
#include "frontend/behaviours/OscillateMove.h"
#include "frontend/behaviours/OscillateRotate.h"
#include "frontend/behaviours/PanelScript.h"
#include "frontend/behaviours/RotateYAxis.h"
#include "frontend/behaviours/TextureScroll.h"
#include "frontend/behaviours/btnFX.h"
#include "frontend/behaviours/urlOpener.h"
#include "frontend/demo/Demo_Menu.h"
#include "frontend/demo/TestSceneOnly.h"
#include "frontend/guides/StoreTUTController.h"
#include "frontend/guides/SupportSelectTUTController.h"
#include "frontend/guides/TowerSelectTUTController.h"
#include "frontend/music/MenuMusic.h"
#include "frontend/reward/RewardController.h"
#include "frontend/selection/AbilitySelectController.h"
#include "frontend/selection/DifficultySelectController.h"
#include "frontend/selection/LevelSelectController.h"
#include "frontend/selection/TowerSelectController.h"
#include "frontend/settings/SettingsController.h"
#include "frontend/settings/SwitchHandler.h"
#include "frontend/shop/CustomScrollRect.h"
#include "frontend/shop/DealsController.h"
#include "frontend/shop/DiamondStoreController.h"
#include "frontend/shop/StoreController.h"
#include "frontend/start/IntroController.h"
#include "frontend/start/MainMenuController.h"
#include "frontend/videos/VideoController.h"

namespace Garvek {

void RegisterFrontendComponents() {
    // What each screen cannot be left without.
    Scene::RunBy<IntroController>({"00_Intro"}, "IntroController");
    Scene::RunBy<MainMenuController>({"01_MainMenu"}, "MainMenuController");
    // The scene and its _TUT variant are run by the same controller. The three TUT controllers
    // registered further down are tied to no scene here.
    Scene::RunBy<LevelSelectController>({"02_LevelSelect", "02_LevelSelect_TUT"}, "LevelSelectController");
    Scene::RunBy<TowerSelectController>({"03_TowerSelect", "03_TowerSelect_TUT"}, "TowerSelectController");
    // Two pairs of scenes begin with 04, so the number alone does not tell a scene; the full name
    // does.
    Scene::RunBy<DifficultySelectController>({"04_DifficultySelect", "04_DifficultySelect_TUT"},
                                             "DifficultySelectController");
    // The words cross over here: SupportSelect is run by the ability controller, while
    // AbilityShop, next, is run by the store controller.
    Scene::RunBy<AbilitySelectController>({"04_SupportSelect", "04_SupportSelect_TUT"}, "AbilitySelectController");
    Scene::RunBy<StoreController>({"05_AbilityShop", "05_AbilityShop_TUT"}, "StoreController");
    // From here on each scene stands alone, without a _TUT variant.
    Scene::RunBy<DiamondStoreController>({"07_DiamondStore"}, "DiamondStoreController");
    Scene::RunBy<VideoController>({"09_Videos"}, "VideoController");
    // The settings lead back by the page's own button, which opens the main menu through a link.
    Scene::RunBy<Load_TestScene>({"08_Settings"}, "Load_TestScene on its ButtonBack");
    // Sorted by name regardless of case, which makes a missing or doubled entry easy to spot.
    RegisterComponent<AbilitySelectController>("AbilitySelectController");
    RegisterComponent<AspectRatioFit>("AspectRatioFit");
    RegisterComponent<btnFX>("btnFX");
    RegisterComponent<ButtonClick>("ButtonClick");
    RegisterComponent<CustomScrollRect>("CustomScrollRect");
    RegisterComponent<DealsController>("DealsController");
    RegisterComponent<Demo_Menu>("Demo_Menu");
    RegisterComponent<DiamondStoreController>("DiamondStoreController");
    RegisterComponent<DifficultySelectController>("DifficultySelectController");
    RegisterComponent<IntroController>("IntroController");
    RegisterComponent<LevelSelectController>("LevelSelectController");
    // Its `Describe` adds a condition: the action needs a Button on the same object that calls it,
    // which is why the settings entry above mentions the button.
    RegisterComponent<Load_TestScene>("Load_TestScene");
    RegisterComponent<MainMenuController>("MainMenuController");
    // The spelling is part of the name; content has to repeat it exactly.
    RegisterComponent<MenuMusic_DoNoDestroy>("MenuMusic_DoNoDestroy");
    RegisterComponent<MenuMusic_Stop>("MenuMusic_Stop");
    RegisterComponent<MoveObject>("MoveObject");
    RegisterComponent<OscillateMove>("OscillateMove");
    RegisterComponent<OscillateRotate>("OscillateRotate");
    RegisterComponent<PanelScript>("PanelScript");
    RegisterComponent<RewardController>("RewardController");
    RegisterComponent<RotateYAxis>("RotateYAxis");
    // Registered for content only: the settings scene is tied to `Load_TestScene` above, not to
    // this controller.
    RegisterComponent<SettingsController>("SettingsController");
    RegisterComponent<StoreController>("StoreController");
    RegisterComponent<StoreTUTController>("StoreTUTController");
    RegisterComponent<SupportSelectTUTController>("SupportSelectTUTController");
    RegisterComponent<SwitchHandler>("SwitchHandler");
    // Its `OnStart` overwrites saved progress, so placing it in a scene costs the player theirs.
    RegisterComponent<TestSceneOnly>("TestSceneOnly");
    RegisterComponent<TextureScroll>("TextureScroll");
    RegisterComponent<TowerSelectController>("TowerSelectController");
    RegisterComponent<TowerSelectTUTController>("TowerSelectTUTController");
    RegisterComponent<urlOpener>("urlOpener");
    RegisterComponent<VideoController>("VideoController");
}

}  // namespace Garvek
