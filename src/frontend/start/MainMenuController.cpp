/*
 * Connects the main menu's buttons to the other screens and gets the saved state ready for a game
 * that is continued without the selection screens. OnCreate starts the silent background video,
 * and its start signal fades the overlay away. OnStart binds the buttons, asks for a name if none
 * is settled and requests the number of running challenges, which a callback later turns into a
 * badge. The handlers share their state through the saved values, not through fields of the class.
 */
#include "frontend/start/MainMenuController.h"

#include "combat/databases/Ability_DB.h"
#include "combat/databases/Tower_DB.h"
#include "combat/units/UnitTower.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Store.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/TextInput.h"
#include "frontend/PlayerProfile.h"
#include "frontend/selection/DifficultySelectController.h"
#include "frontend/selection/TowerSelectController.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"
#include "online/Settings.h"
#include "online/ZorvaneServer.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

constexpr auto nameEnteredKey = "enterNickName";
constexpr int levelsBeforeChallenges = 5;

bool HasLetter(const std::string& name) {
    // Only a to z count after lowering, so "1234" or a name written wholly in another script has
    // no letter here, and CheckName then asks for a name.
    return std::ranges::any_of(ToLower(name), [](char c) { return c >= 'a' && c <= 'z'; });
}

void OpenShop() {
    // The shop reads this origin to choose where its back button leads and whether its next button
    // appears, so it is saved before the screen changes.
    Saved().SetString(SavedKey::shopOrigin, "main");
    Menu::ShowShop();
}

/// The level last played, unless there is none or the game has no such level.
std::string SceneToContinue() {
    const std::string scene = Saved().GetString(SavedKey::scene);
    // The binary search needs the list of levels to be sorted; in an unsorted list a level that
    // exists could be missed and the fallback loaded.
    return std::ranges::binary_search(Content::List("levels"), scene) ? scene : "Underground_2";
}

bool HasChosenTowers() {
    const std::vector<std::string> chosen = Split(Saved().GetString(SavedKey::selectedTower), ';');
    // One saved name that belongs to a known tower is enough. Names that no longer match a tower
    // are ignored, so a selection made up only of those counts as no choice.
    return std::ranges::any_of(Tower_DB::GetList(),
                               [&](const UnitTower* tower) { return std::ranges::count(chosen, tower->unitName) > 0; });
}

/// Stands in for the selection screens, whose saved choices may be missing or meant for a level that was never started.
void PrepareToPlay(const std::string& scene) {
    Saved().SetString(SavedKey::nextScene, scene);
    // A scene without a level number gets the title of level 0.
    Saved().SetString(SavedKey::textLevelName, LevelNameMapping::TitleOf(LevelNameMapping::LevelOf(scene).value_or(0)));
    if (!HasChosenTowers()) TowerSelectController::SelectStartingTowers();
    DifficultySelectController::ValidateDifficulty();
    // Lowers what is taken into the level to what is owned and never raises it: with 3 owned, 5
    // taken becomes 3, while 2 taken stays 2.
    for (const Ability& item : Ability_DB::GetList())
        if (const int owned = Saved().GetInt(item.StockKey()); Saved().GetInt(item.TakenInKey()) > owned)
            Saved().SetInt(item.TakenInKey(), owned);
}

void ShowRunningChallenges(const std::string& reply) {
    // A reply that is not a number counts as 0, so a failed request simply leaves the badge as it
    // is.
    const int count = ParseInt(reply).value_or(0);
    if (count <= 0) return;
    // The sprite's suffix follows the number of digits, up to three: 7 takes 1, 42 takes 2, and
    // 100 or more takes 3.
    const std::string name = fmt::format("UI_Asset_Notification_{}", count >= 100 ? 3 : count >= 10 ? 2 : 1);
    const auto sheet = Sprite::LoadSheet("Materials/UISprites/UI_Assets_General");
    const auto sprite = std::ranges::find(sheet, name, &Sprite::name);
    if (sprite == sheet.end()) return;

    SceneObject& badge = Part("ActiveChallenges");
    Rect& rect = Rect::Ensure(badge);
    const float height = rect.size().y, extra = count >= 10 ? 10 : 0;
    // Keeps the height and derives the width from the sprite's proportions. At height 40, a sprite
    // of 60 by 30 gives 80, and a count of two or more digits adds 10 for a width of 90.
    rect.SetSize({extra + height / (*sprite)->size.y * (*sprite)->size.x, height});
    badge.SetActive(true);
    SetSprite(badge, *sprite);
    SetNumber(Part(badge, "ActiveChallengesText"), count);
}

}  // namespace

// `buttonContinueGame` and `clip` are the two fields not marked Required. The handlers use the
// others without a null test, so a field must not lose its mark while that is so.
void MainMenuController::Describe(Fields<MainMenuController>& fields) {
    fields.Add("buttonSettings", &MainMenuController::buttonSettings)
        .Required()
        .Add("buttonLeaderboard", &MainMenuController::buttonLeaderboard)
        .Required()
        .Add("buttonContinueGame", &MainMenuController::buttonContinueGame)
        .Add("buttonNewGame", &MainMenuController::buttonNewGame)
        .Required()
        .Add("buttonShopAndInventory", &MainMenuController::buttonShopAndInventory)
        .Required()
        .Add("buttonVideos", &MainMenuController::buttonVideos)
        .Required()
        .Add("buttonChallenges", &MainMenuController::buttonChallenges)
        .Required()
        .Add("clip", &MainMenuController::clip)
        .Add("backgroundOverlay", &MainMenuController::backgroundOverlay)
        .Required()
        .Action("OnNewGameButton", &MainMenuController::OnNewGameButton)
        .Action("OnSettingsButton", &MainMenuController::OnSettingsButton)
        .Action("OnContinueGameButton", &MainMenuController::OnContinueGameButton)
        .Action("OnLeaderboardButton", &MainMenuController::OnLeaderboardButton)
        .NeedsThat("buttonNewGame in reach, which leads into the game",
                   [](const MainMenuController& menu) { return CanBePressed(menu.buttonNewGame.get()); })
        .Vital();
}

void MainMenuController::OnCreate() {
    auto& player = Part("Main Camera").AddComponent<VideoPlayer>();
    player.clip = clip;
    player.loop = true;
    player.volume = 0;  // the menu music is the sound track
    // Subscribed before Play so that the start signal cannot be missed; without it the overlay
    // would stay over the background.
    player.onStarted.Subscribe(this, &MainMenuController::Started);
    player.Play();
    Audio::SetGlobalVolume(PlayerProfile::Volume());
}

void MainMenuController::OnStart() {
    BindButtons();
    CheckName();
    object().AddComponent<ZorvaneServer>().StartRoutine(
        ZorvaneServer::GetCountOfRunningChallenges(ShowRunningChallenges));
    Destroy(GameObjectTools::Find("ChallengeContainer"));
}

void MainMenuController::OnNewGameButton() {
    // Until a first level has been reached, a new game leads to the tutorial's level selection.
    if (GameUtility::GetHighestLevel() <= 0)
        Menu::ShowTutorialLevelSelect();
    else
        Menu::ShowLevelSelect();
}

void MainMenuController::OnContinueGameButton() {
    const std::string scene = SceneToContinue();
    PrepareToPlay(scene);
    Menu::Load(scene);
}

void MainMenuController::OnSettingsButton() { Menu::ShowSettings(); }

void MainMenuController::OnLeaderboardButton() { Menu::ShowLeaderboard(); }

void MainMenuController::OnChangeName() {
    // An empty name leaves the popup open and saves nothing. Both the confirm button and the
    // input's submit signal end up here.
    if (PlayerProfile::NameInput().text().empty()) return;
    // The name is saved first because Upload is not handed it.
    PlayerProfile::SaveName(PlayerProfile::NameInput().text());
    PlayerProfile::Upload(object());
    Part("NamePopUp").SetActive(false);
    Saved().SetInt(nameEnteredKey, 1);
}

void MainMenuController::OnButtonShare() { StartRoutine(Share()); }

void MainMenuController::Started() { backgroundOverlay->FadeAlpha(0, 3); }

void MainMenuController::BindButtons() {
    SetClick(*buttonSettings, *this, [this] { OnSettingsButton(); });
    SetClick(*buttonLeaderboard, *this, [this] { OnLeaderboardButton(); });
    SetClick(*buttonNewGame, *this, [this] { OnNewGameButton(); });
    SetClick(*buttonVideos, *this, Menu::ShowVideos);
    SetClick(*buttonShopAndInventory, *this, OpenShop);
    SetClick(buttonChallenges->object(), *this, [this] { OpenChallenges(); });
    SetClick(Part("ButtonShare"), *this, [this] { OnButtonShare(); });
    buttonContinueGame.InitOnPress([this] { OnContinueGameButton(); });
}

void MainMenuController::CheckName() {
    if (Saved().GetInt(nameEnteredKey) != 0) return;
    const std::string name = Saved().GetString(SavedKey::user);
    // A saved name with a letter in it is accepted without asking, and the flag spares later
    // visits the check.
    if (HasLetter(name)) return Saved().SetInt(nameEnteredKey, 1);

    Part("NamePopUp").SetActive(true);
    PlayerProfile::NameInput().Propose(name);
    PlayerProfile::NameInput().onSubmit.Subscribe(this, &MainMenuController::OnChangeName);
    SetClick(Part("ButtonConfirmChangeName"), *this, [this] { OnChangeName(); });
}

void MainMenuController::OpenChallenges() {
    // The comparison is strict: a highest level of 5 still shows the notice, and 6 opens the
    // challenges.
    if (GameUtility::GetHighestLevel() > levelsBeforeChallenges)
        Menu::ShowChallenges();
    else
        ShowNotice("ChallengesLockedPopUp", *this);
}

Routine MainMenuController::Share() {
    co_await EndOfFrame();
    Desktop::Share("ZORVANE: Kestrix", Settings::Current().WEB_PAGE);
}

}  // namespace Garvek
