#pragma once

#include "level/Prelude.h"
#include "ui/items/UIButton.h"

namespace Garvek {

/// Saves the difficulty for the chosen level.
class DifficultySelectController : public Component {
public:
    UIButton recruitButton, soldierButton, legendButton;
    Ref<SceneObject> insaneButton;

    static void Describe(Fields<DifficultySelectController>& fields);
    void OnStart() override;

    void OnRecruitButton() { Choose(Grade::Recruit); }
    void OnSoldierButton() { Choose(Grade::Soldier); }
    void OnLegendButton() { Choose(Grade::Legend); }
    void OnInsaneButton();

    static bool CanInsane();
    /// Saves the lowest difficulty where none is saved, or one that is not open.
    static void ValidateDifficulty();
    /// The same, and selects the button of the saved one.
    void SetDefaultDifficulty();

private:
    enum class Grade { Recruit, Soldier, Legend, Insane };

    static void Choose(Grade grade);
    static Grade Chosen();
    SceneObject& ButtonOf(Grade grade) const;
    void BindNavigation();
};

}  // namespace Garvek
