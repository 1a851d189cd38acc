/*
 * Runs the end of a level. Show measures the score, fills the texts, stars and diamond amounts,
 * books the result and then opens the screen with the buttons that fit the outcome. In a challenge
 * the result is recorded and sent; otherwise the points go into the score balance and the saved
 * score. The booked amount is kept under resetTotal, so that buying back the lost wave can take
 * those points out again.
 */
#include "ui/screens/UIGameOverScreen.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/platform/Store.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/PendingResults.h"
#include "ui/hud/UIHUD.h"
#include "ui/items/ScreenParts.h"
#include "ui/screens/ScoreBreakdown.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

constexpr int coinsEntry = 0, scoreEntry = 1;

SceneObject& StarIcon(int number) { return Part("Right_StarsContainer/StarIcon" + std::to_string(number)); }

ScoreBreakdown MeasureScore(int difficulty, bool playerWon) {
    const std::vector<int>& balances = RscManager::GetResourceList();
    // The balance includes points from before the level, so the score saved at its start is taken
    // off: 5300 now and 5000 then give 300 collected. The -1LL makes the product a long long,
    // since negating the lowest int would overflow.
    const int collected = SaturatingAdd(balances[scoreEntry], -1LL * Saved().GetInt(SavedKey::scoreOnStart));
    return ScoreBreakdown::Of(collected, balances[coinsEntry], difficulty, playerWon);
}

void ShowScore(const ScoreBreakdown& score, int difficulty) {
    SetNumber(Part("XPCollectedPointsText"), score.collected);
    SetNumber(Part("XPCointsLeftText"), score.coinsLeft);
    SetNumber(Part("Mid_CoinsLeftAmount"), score.coinsLeft);
    SetNumber(Part("XPSubtotalCoinsAndPoints"), score.subtotal());
    SetNumber(Part("XPDifficultyBonus"), score.difficultyBonus);
    SetNumber(Part("XPLevelCompleted"), score.completionBonus);
    SetNumber(Part("XPTotal"), score.total());
    SetText(Part("Mid_HealthEarned"), fmt::format("{}/{}", GameControl::GetLife(), GameControl::GetLifeCap()));
    SetText(Part("Mid_DifficultyType"), std::string(GameUtility::GetDifficultyName(difficulty)));
}

void ShowRankAndStars(int difficulty) {
    const UIHUD* hud = Scene::FindComponent<UIHUD>();
    if (!hud) return;
    if (auto icon = DifficultyMode::SpriteFor(hud->difficultyList, difficulty)) SetSprite(Part("DifficultyIcon"), icon);
    const auto look = DifficultyMode::SpriteFor(hud->difficultyStarsList, difficulty);
    const int earned = std::min(Saved().GetInt(SavedKey::tempStars), GameUtility::maxStars);
    for (int star = 1; look && star <= earned; ++star) SetSprite(StarIcon(star), look);
}

// The saved string holds one amount per star, separated by semicolons: "10;0" shows 10 at the
// first star, hides the amount at the second and sums to 10. An entry that is not a number counts
// as 0, and entries past maxStars are ignored.
void ShowDiamondsPaid() {
    const std::string rewards = Saved().GetString(SavedKey::tempDiamondsRewards);
    if (rewards.empty()) return;
    int star = 0, sum = 0;
    for (const std::string& entry : Split(rewards, ';')) {
        if (++star > GameUtility::maxStars) break;
        const int paid = ParseInt(entry).value_or(0);
        SceneObject& amount = Part(StarIcon(star), "TextAmountDiamond");
        amount.SetActive(paid != 0);
        SetNumber(amount, paid);
        sum = SaturatingAdd(sum, paid);
    }
    SetNumber(Part("DiamondsEarned"), sum);
}

// Changes the live balance, stores it and announces it in one place, so that the three stay in
// step. The long long parameter lets a caller pass a negated int without overflow.
void AddToScore(long long change) {
    std::vector<int>& balances = RscManager::GetResourceList();
    balances[scoreEntry] = SaturatingAdd(balances[scoreEntry], change);
    Saved().SetInt(SavedKey::score, balances[scoreEntry]);
    OnRscChanged(balances);
}

void Book(const ScoreBreakdown& score) {
    // OnPlayOnContentButton later takes off this amount, so it must equal what AddToScore adds
    // below.
    Saved().SetInt(SavedKey::resetTotal, score.booked());
    if (ChallengeContainer* challenge = ChallengeContainer::instance) {
        const int lostLife = GameControl::GetLifeCap() - GameControl::GetLife();
        // A challenge gets the total, not just the booked part, and the score balance stays as it
        // is.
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
    // Only one to three digits before a dot count as a number, so "2024. Siege" stays whole. For
    // an empty name or one of digits alone, the search gives npos, which fails the range test
    // before name[digits] is read.
    const bool numbered = digits >= 1 && digits <= 3 && name[digits] == '.';
    return std::string(Trim(std::string_view(name).substr(numbered ? digits + 1 : 0)));
}

}  // namespace

namespace {

/// A field may name an object anywhere in the scene, such as the pause screen's button of the same name.
bool IsBelow(const SceneObject* object, const SceneObject& above) {
    // Climbs from the object itself through its parents; reaching the top without meeting `above`
    // means that it belongs elsewhere in the scene.
    for (const SceneObject* at = object; at; at = at->parent())
        if (at == &above) return true;
    return !object;  // which `Required` reports
}

}  // namespace

void UIGameOverScreen::Describe(Fields<UIGameOverScreen>& fields) {
    fields.Add("lbGameOverMsg", &UIGameOverScreen::lbGameOverMsg)
        .Required()
        .Add("buttonContinue", &UIGameOverScreen::buttonContinue)
        .Add("buttonRestart", &UIGameOverScreen::buttonRestart)
        .Required()
        .Add("buttonMainMenu", &UIGameOverScreen::buttonMainMenu)
        .Required()
        .Add("buttonPlayOnContent", &UIGameOverScreen::buttonPlayOnContent)
        .Required()
        .Add("winImage", &UIGameOverScreen::winImage)
        .NeedsThat("its ways out, buttonContinue, buttonRestart and buttonMainMenu, below it",
                   [](const UIGameOverScreen& screen) {
                       return std::ranges::all_of(
                           std::array{&screen.buttonContinue, &screen.buttonRestart, &screen.buttonMainMenu},
                           [&](const UIButton* button) { return IsBelow(button->rootObj.get(), screen.object()); });
                   });
}

void UIGameOverScreen::OnCreate() {
    UIScreen::OnCreate();
    instance = this;
}

void UIGameOverScreen::OnStart() {
    buttonContinue.InitOnRelease(Menu::ShowLevelSelect);
    buttonRestart.InitOnRelease(GameControl::RestartLevel);
    buttonMainMenu.InitOnRelease(GameControl::MainMenu);
    SetClick(buttonPlayOnContent->GetComponentInChildren<Button>()->object(), *this,
             [this] { OnPlayOnContentButton(); });
    // Goes inactive only after the buttons are wired, and waits for Show.
    object().SetActive(false);
}

void UIGameOverScreen::Show(bool playerWon) {
    // This check comes first, so without a screen nothing is booked either.
    if (!instance) return;
    const int difficulty = Saved().GetInt(SavedKey::difficulty);
    const ScoreBreakdown score = MeasureScore(difficulty, playerWon);
    ShowScore(score, difficulty);
    ShowRankAndStars(difficulty);
    ShowDiamondsPaid();
    // Must follow MeasureScore, because AddToScore raises the same balance that it reads.
    Book(score);
    instance->ShowOutcome(playerWon);
    instance->OfferWaysOut(playerWon);
    instance->_Show();
}

void UIGameOverScreen::Hide() {
    if (!instance || !instance->object().activeSelf()) return;
    // Input is cut before the screen starts to hide, so that no further click reaches its buttons
    // meanwhile.
    instance->SetTakesInput(false);
    instance->_Hide();
}

void UIGameOverScreen::ShowOutcome(bool playerWon) {
    Part("ForeGround_Image_Green").SetActive(playerWon);
    Part("ForeGround_Image_Red").SetActive(!playerWon);
    if (playerWon) {
        lbGameOverMsg->SetText(fmt::format("LEVEL - {0} - COMPLETED", LevelTitle()));
        lbGameOverMsg->color = Color::green;
        SetSprite(Part("PhotoContainer/Image"), winImage);
    } else {
        SetText(Part("ForeGround_Image_Red/MainTitle"), fmt::format("LEVEL - {0} - FAILED", LevelTitle()));
        SetNumber(Part(*buttonPlayOnContent, "LifeAmount"), SpawnManager::GetLifeAtBeginningOfWave());
        // The wave index counts from 0, the text from 1.
        SetNumber(Part(*buttonPlayOnContent, "LastWave"), SpawnManager::GetCurrentWaveIndex() + 1);
    }
}

// A challenge offers only Continue, won or lost. Otherwise restart and main menu are offered, with
// Continue after a win or the paid replay after a loss.
void UIGameOverScreen::OfferWaysOut(bool playerWon) {
    const bool inChallenge = ChallengeContainer::instance != nullptr;
    buttonContinue.SetActive(playerWon || inChallenge);
    buttonRestart.SetActive(!inChallenge);
    buttonMainMenu.SetActive(!inChallenge);
    buttonPlayOnContent->SetActive(!playerWon && !inChallenge);
    // OnStart pointed this button at the level select; a challenge goes back to its own menu.
    if (inChallenge) buttonContinue.InitOnRelease(Menu::ShowChallengeMain);
}

void UIGameOverScreen::OnPlayOnContentButton() {
    if (Saved().GetInt(SavedKey::diamond) < playOnPrice) return OfferDiamonds();
    // The booked points must come off before the wave is replayed, because the next end of the
    // level books its score anew.
    AddToScore(-1LL * Saved().GetInt(SavedKey::resetTotal));
    SetNumber(Part("DiamondContent"), Saved().AddInt(SavedKey::diamond, -playOnPrice));
    Hide();
    // Life returns to its value at the start of the wave, and the wave is reset, before StartGame
    // sets play going again.
    GameControl::instance->life = SpawnManager::GetLifeAtBeginningOfWave();
    OnLifeChanged(GameControl::GetLife());
    SpawnManager::ResetCurrentWave();
    GameControl::StartGame();
}

void UIGameOverScreen::OfferDiamonds() {
    SceneObject& panel = Part("NotEnougDiamonds");
    HideOnClick(panel, "OKButtonBox", *this);
    SetClick(Part(panel, "ButtonGetMore"), *this, Menu::ShowStore);
    panel.SetActive(true);
}

}  // namespace Garvek
