/*
 * Declares the main menu's controls, which the scene fills in through Describe, and the handlers
 * that BindButtons attaches to them.
 */
#pragma once

#include "engine/platform/VideoPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "level/Prelude.h"
#include "ui/items/UIButton.h"

namespace Garvek {

/// The hub of the menus.
class MainMenuController : public Component {
public:
    Ref<SceneObject> buttonSettings, buttonLeaderboard, buttonShopAndInventory, buttonNewGame, buttonVideos;
    // Held by value, unlike the other buttons, and bound through its own InitOnPress.
    UIButton buttonContinueGame;
    Ref<Button> buttonChallenges;
    Asset<VideoClip> clip;
    Ref<Image> backgroundOverlay;  ///< covers the background until the video has started

    static void Describe(Fields<MainMenuController>& fields);
    void OnCreate() override;
    void OnStart() override;

    void OnNewGameButton();
    void OnContinueGameButton();
    void OnSettingsButton();
    void OnLeaderboardButton();
    void OnChangeName();
    void OnButtonShare();

private:
    void Started();
    void BindButtons();
    void CheckName();
    void OpenChallenges();
    // Static, so the routine does not touch the menu while it waits for the end of the frame.
    static Routine Share();
};

}  // namespace Garvek
