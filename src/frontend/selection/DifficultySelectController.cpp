/*
 * Keeps the saved difficulty and the selected button in agreement. The three lower grades are
 * saved as soon as their button is pressed; the fourth is saved on a click, and only if the chosen
 * level has it open, otherwise a popup explains the lock. SetDefaultDifficulty is the common way
 * back: it corrects the saved grade if need be and selects the button that belongs to it.
 */
#include "frontend/selection/DifficultySelectController.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frontend/selection/Progress.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/navigation/Menu.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

void DifficultySelectController::Describe(Fields<DifficultySelectController>& fields) {
    fields.Add("recruitButton", &DifficultySelectController::recruitButton)
        .Required()
        .With<Button>()
        .Add("soldierButton", &DifficultySelectController::soldierButton)
        .Required()
        .With<Button>()
        .Add("legendButton", &DifficultySelectController::legendButton)
        .Required()
        .With<Button>()
        .Add("insaneButton", &DifficultySelectController::insaneButton)
        .Required()
        .With<Button>()
        .WithBelow<Label>()
        .NeedsThat("ExitButton, a control in reach that leads back",
                   [](const DifficultySelectController& screen) { return CanBePressed(screen, "ExitButton"); })
        .Vital();
}

void DifficultySelectController::OnStart() {
    ShowProgressHeader();
    recruitButton.InitOnPress([this] { OnRecruitButton(); });
    soldierButton.InitOnPress([this] { OnSoldierButton(); });
    legendButton.InitOnPress([this] { OnLegendButton(); });
    SetClick(*insaneButton, *this, [this] { OnInsaneButton(); });
    // A press marks it as selected; one that never becomes a click must not leave it so.
    UIObject(insaneButton).InitOnRelease([this] { SetDefaultDifficulty(); });
    // Red marks the fourth grade as open for this level.
    if (CanInsane()) insaneButton->GetComponentInChildren<Label>()->color = Color::red;
    SetDefaultDifficulty();
    BindNavigation();
}

// Both ways end in SetDefaultDifficulty: at once after a valid choice, or when the popup is
// closed, so that the locked button does not stay selected.
void DifficultySelectController::OnInsaneButton() {
    if (CanInsane()) {
        Choose(Grade::Insane);
        return SetDefaultDifficulty();
    }
    SceneObject& popup = Part("PopupDifficultyLocked");
    popup.SetActive(true);
    SetClick(Part(popup, "ButtonClose"), *this, [this, &popup] {
        popup.SetActive(false);
        SetDefaultDifficulty();
    });
}

bool DifficultySelectController::CanInsane() {
    // A saved scene that belongs to no level yields no number, and the grade then counts as
    // locked.
    const auto level = LevelNameMapping::LevelOf(Saved().GetString(SavedKey::nextScene));
    return level && IsInsaneOpen(*level);
}

void DifficultySelectController::ValidateDifficulty() {
    // The grade is saved once for all levels, but the fourth opens level by level. With Insane
    // saved and a level that lacks full stars on Legend, the saved grade falls back to Recruit.
    if (!Saved().HasKey(SavedKey::difficulty) || (Chosen() == Grade::Insane && !CanInsane())) Choose(Grade::Recruit);
}

void DifficultySelectController::SetDefaultDifficulty() {
    ValidateDifficulty();
    ButtonOf(Chosen()).GetComponent<Button>()->Select();
}

// The grade is saved by its position, Recruit as 0 up to Insane as 3. A changed order in the enum
// would give saved values another meaning.
void DifficultySelectController::Choose(Grade grade) { Saved().SetInt(SavedKey::difficulty, static_cast<int>(grade)); }

DifficultySelectController::Grade DifficultySelectController::Chosen() {
    return static_cast<Grade>(Saved().GetInt(SavedKey::difficulty));
}

// A saved number outside the enum ends in the default branch, so there is a button to select in
// any case.
SceneObject& DifficultySelectController::ButtonOf(Grade grade) const {
    switch (grade) {
        case Grade::Insane: return *insaneButton;
        case Grade::Legend: return *legendButton.rootObj;
        case Grade::Soldier: return *soldierButton.rootObj;
        default: return *recruitButton.rootObj;
    }
}

void DifficultySelectController::BindNavigation() {
    const bool tutorial = GameUtility::IsTutorialScene();
    SetClick(Part("ExitButton"), *this, Menu::MainMenu);
    SetClick(Part("ButtonBack"), *this, tutorial ? Menu::ShowTutorialTowerSelect : Menu::ShowTowerSelect);
    SetClick(Part("ButtonNext"), *this, [tutorial] {
        // Noted before the shop is loaded, since that leaves this screen.
        Saved().SetString(SavedKey::shopOrigin, "difficulty");
        tutorial ? Menu::ShowTutorialShop() : Menu::ShowShop();
    });
    BindHelp(*this);
}

}  // namespace Garvek
