#pragma once

#include <string>

#include "ui/items/UIButton.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

/// Opens when the level ends: it shows the stars and the score, books the score and offers the ways out.
class UIGameOverScreen : public UIScreen {
public:
    static constexpr int playOnPrice = 20;  ///< diamonds

    static inline Ref<UIGameOverScreen> instance;

    Ref<Label> lbGameOverMsg;
    UIButton buttonContinue, buttonRestart, buttonMainMenu;
    Ref<SceneObject> buttonPlayOnContent;
    Asset<Sprite> winImage;

    static void Describe(Fields<UIGameOverScreen>& fields);
    void OnCreate() override;
    void OnStart() override;

    static void Show(bool playerWon);
    static void Hide();

    /// Buys back the wave that was lost.
    void OnPlayOnContentButton();

private:
    void ShowOutcome(bool playerWon);
    void OfferWaysOut(bool playerWon);
    void OfferDiamonds();
};

}  // namespace Garvek
