#include "ui/screens/UIGameOverScreen.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/platform/Store.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"
#include "level/waves/SpawnManager.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/PendingResults.h"
#include "ui/hud/UIHUD.h"
#include "ui/items/NamedWidgets.h"
#include "ui/screens/ScoreBreakdown.h"

namespace Garvek {
namespace {

constexpr auto Find = GameObjectTools::Find;

constexpr int coinsEntry = 0, scoreEntry = 1;
constexpr int starCount = 3;

SceneObject* StarIcon(int number) { return Find("Right_StarsContainer/StarIcon" + std::to_string(number)); }

ScoreBreakdown MeasureScore(int difficulty, bool playerWon) {
    const std::vector<int>& balances = RscManager::GetResourceList();
    const int collected = SaturatingAdd(balances[scoreEntry], -1LL * Saved().GetInt(SavedKey::scoreOnStart));
    return ScoreBreakdown::Of(collected, balances[coinsEntry], difficulty, playerWon);
}

void ShowScore(const ScoreBreakdown& score, int difficulty) {
    GameObjectTools::ShowNumber("XPCollectedPointsText", score.collected);
    GameObjectTools::ShowNumber("XPCointsLeftText", score.coinsLeft);
    GameObjectTools::ShowNumber("Mid_CoinsLeftAmount", score.coinsLeft);
    GameObjectTools::ShowNumber("XPSubtotalCoinsAndPoints", score.subtotal());
    GameObjectTools::ShowNumber("XPDifficultyBonus", score.difficultyBonus);
    GameObjectTools::ShowNumber("XPLevelCompleted", score.completionBonus);
    GameObjectTools::ShowNumber("XPTotal", score.total());
    GameObjectTools::ShowText("Mid_HealthEarned",
                              fmt::format("{}/{}", GameControl::GetLife(), GameControl::GetLifeCap()));
    GameObjectTools::ShowText("Mid_DifficultyType", std::string(GameUtility::GetDifficultyName(difficulty)));
}

void ShowRankAndStars(int difficulty) {
    const UIHUD* hud = Scene::FindComponent<UIHUD>();
    if (!hud) return;
    SetSprite(Find("DifficultyIcon"), DifficultyMode::SpriteFor(hud->difficultyList, difficulty));
    for (int star = 1; star <= std::min(Saved().GetInt(SavedKey::tempStars), starCount); ++star)
        SetSprite(StarIcon(star), DifficultyMode::SpriteFor(hud->difficultyStarsList, difficulty));
}

void ShowDiamondsPaid() {
    const std::string rewards = Saved().GetString(SavedKey::tempDiamondsRewards);
    if (rewards.empty()) return;
    int star = 0, sum = 0;
    for (const std::string& entry : Split(rewards, ';')) {
        const int paid = ParseInt(entry).value_or(0);
        SceneObject* amount = FindBelow(StarIcon(++star), "TextAmountDiamond");
        SetShown(amount, paid != 0);
        SetLabel(amount, std::to_string(paid));
        sum = SaturatingAdd(sum, paid);
    }
    GameObjectTools::ShowNumber("DiamondsEarned", sum);
}

void AddToScore(long long change) {
    std::vector<int>& balances = RscManager::GetResourceList();
    balances[scoreEntry] = SaturatingAdd(balances[scoreEntry], change);
    Saved().SetInt(SavedKey::score, balances[scoreEntry]);
    OnRscChanged(balances);
}

void Book(const ScoreBreakdown& score) {
    Saved().SetInt(SavedKey::resetTotal, score.booked());
    if (ChallengeContainer* challenge = ChallengeContainer::instance) {
        const int lostLife = GameControl::GetLifeCap() - GameControl::GetLife();
        GameControl::instance->StartRoutine(
            PendingResults::Send(PendingResults::Record(*challenge, score.total(), lostLife)));
    } else {
        AddToScore(score.booked());
    }
}

/// The saved name without its leading number: "12. City Offensive" gives "City Offensive".
std::string LevelTitle() {
    const std::string name = Saved().GetString(SavedKey::textLevelName);
    const std::size_t digits = name.find_first_not_of("0123456789");
    const bool numbered = digits >= 1 && digits <= 3 && name[digits] == '.';
    return std::string(Trim(std::string_view(name).substr(numbered ? digits + 1 : 0)));
}

}  // namespace

void UIGameOverScreen::Describe(Fields<UIGameOverScreen>& fields) {
    fields.Add("lbGameOverMsg", &UIGameOverScreen::lbGameOverMsg)
        .Add("buttonContinue", &UIGameOverScreen::buttonContinue)
        .Add("buttonRestart", &UIGameOverScreen::buttonRestart)
        .Add("buttonMainMenu", &UIGameOverScreen::buttonMainMenu)
        .Add("buttonPlayOnContent", &UIGameOverScreen::buttonPlayOnContent)
        .Add("winImage", &UIGameOverScreen::winImage);
}

void UIGameOverScreen::OnCreate() {
    UIScreen::OnCreate();
    instance = this;
}

void UIGameOverScreen::OnStart() {
    buttonContinue.InitOnRelease(Menu::ShowLevelSelect);
    buttonRestart.InitOnRelease(GameControl::RestartLevel);
    buttonMainMenu.InitOnRelease(GameControl::MainMenu);
    SetClickAction(buttonPlayOnContent, *this, [this] { OnPlayOnContentButton(); });
    object().SetActive(false);
}

void UIGameOverScreen::Show(bool playerWon) {
    if (!instance) return;
    const int difficulty = Saved().GetInt(SavedKey::difficulty);
    const ScoreBreakdown score = MeasureScore(difficulty, playerWon);
    ShowScore(score, difficulty);
    ShowRankAndStars(difficulty);
    ShowDiamondsPaid();
    Book(score);
    instance->ShowOutcome(playerWon);
    instance->OfferWaysOut(playerWon);
    instance->_Show();
}

void UIGameOverScreen::Hide() {
    if (!instance || !instance->object().activeSelf()) return;
    instance->SetTakesInput(false);
    instance->_Hide();
}

void UIGameOverScreen::ShowOutcome(bool playerWon) {
    GameObjectTools::SetActive("ForeGround_Image_Green", playerWon);
    GameObjectTools::SetActive("ForeGround_Image_Red", !playerWon);
    if (playerWon) {
        lbGameOverMsg->SetText(fmt::format("LEVEL - {0} - COMPLETED", LevelTitle()));
        lbGameOverMsg->color = Color::green;
        SetSprite(Find("PhotoContainer/Image"), winImage);
    } else {
        GameObjectTools::ShowText("ForeGround_Image_Red/MainTitle", fmt::format("LEVEL - {0} - FAILED", LevelTitle()));
        SetLabel(FindBelow(buttonPlayOnContent, "LifeAmount"),
                 std::to_string(SpawnManager::GetLifeAtBeginningOfWave()));
        SetLabel(FindBelow(buttonPlayOnContent, "LastWave"), std::to_string(SpawnManager::GetCurrentWaveIndex() + 1));
    }
}

void UIGameOverScreen::OfferWaysOut(bool playerWon) {
    const bool inChallenge = ChallengeContainer::instance != nullptr;
    buttonContinue.SetActive(playerWon || inChallenge);
    buttonRestart.SetActive(!inChallenge);
    buttonMainMenu.SetActive(!inChallenge);
    SetShown(buttonPlayOnContent, !playerWon && !inChallenge);
    if (inChallenge) buttonContinue.InitOnRelease(Menu::ShowChallengeMain);
}

void UIGameOverScreen::OnPlayOnContentButton() {
    if (Saved().GetInt(SavedKey::diamond) < playOnPrice) return OfferDiamonds();
    AddToScore(-1LL * Saved().GetInt(SavedKey::resetTotal));
    GameObjectTools::ShowNumber("DiamondContent", Saved().AddInt(SavedKey::diamond, -playOnPrice));
    Hide();
    GameControl::instance->life = SpawnManager::GetLifeAtBeginningOfWave();
    OnLifeChanged(GameControl::GetLife());
    SpawnManager::ResetCurrentWave();
    GameControl::StartGame();
}

void UIGameOverScreen::OfferDiamonds() {
    const Ref<SceneObject> panel = Find("NotEnougDiamonds");
    SetShown(panel, true);
    SetClickAction(FindBelow(panel, "OKButtonBox"), *this, [panel] { SetShown(panel, false); });
    SetClickAction(FindBelow(panel, "ButtonGetMore"), *this, Menu::ShowStore);
}

}  // namespace Garvek
