#pragma once

#include "ui/items/UIButton.h"
#include "ui/screens/ClockStoppingScreen.h"

namespace Garvek {

class ChallengeContainer;

/// Offers to resume, restart or leave the level. A challenge cannot be restarted.
class UIPauseScreen : public ClockStoppingScreen {
public:
    static inline Ref<UIPauseScreen> instance;

    UIButton buttonResume, buttonRestart, buttonMainMenu;
    Ref<ChallengeContainer> challengeContainer;

    static void Describe(Fields<UIPauseScreen>& fields);
    void OnCreate() override;
    void OnStart() override;

    static void Show();
    static void Hide();
};

}  // namespace Garvek
