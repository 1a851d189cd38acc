/*
 * Opens and closes the pause screen through static calls on one instance, with its buttons wired
 * for a normal level or for a challenge.
 */
#include "ui/screens/UIPauseScreen.h"

#include "level/navigation/Menu.h"
#include "level/state/GameControl.h"
#include "online/challenges/ChallengeContainer.h"

namespace Garvek {

void UIPauseScreen::Describe(Fields<UIPauseScreen>& fields) {
    fields.Add("buttonResume", &UIPauseScreen::buttonResume)
        .Add("buttonRestart", &UIPauseScreen::buttonRestart)
        .Add("buttonMainMenu", &UIPauseScreen::buttonMainMenu);
}

void UIPauseScreen::OnCreate() {
    UIScreen::OnCreate();
    instance = this;
}

void UIPauseScreen::OnStart() {
    challengeContainer = ChallengeContainer::instance;
    buttonResume.InitOnPress(Hide);
    buttonRestart.InitOnPress(GameControl::RestartLevel);
    buttonRestart.SetActive(!challengeContainer);
    buttonMainMenu.InitOnPress(challengeContainer ? Menu::ShowChallengeMain : GameControl::MainMenu);
    // The buttons are wired first; the screen then stays inactive until Show.
    object().SetActive(false);
}

void UIPauseScreen::Show() {
    // Does nothing where no pause screen has been created.
    if (instance) instance->_Show();
}

void UIPauseScreen::Hide() {
    if (instance) instance->_Hide();
}

}  // namespace Garvek
