#pragma once

#include "engine/widgets/Slider.h"
#include "ui/items/UIButton.h"

namespace Garvek {

/// The buttons of the head-up display: the wave call with its countdown, the time controls and the two screens.
class UIHUDButton : public Component {
public:
    UIButton buttonSpawn, buttonPerk, buttonFF, buttonPause, buttonMenu;
    Ref<Slider> sliderSpawnTimer;
    Asset<Sprite> play, pause;
    Asset<Sprite> ff1, ff2;  ///< while the game runs fast, and while it does not

    float cachedTimeScale = 1;
    bool coutingDown = false;

    static void Describe(Fields<UIHUDButton>& fields);
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnSpawnButton();
    void OnFFButton();
    void OnPauseButton();

    void OnEnableSpawn() { buttonSpawn.SetActive(true); }
    void OnSpawnCountDown();
    void UpdateWaveDisplay(int) { buttonSpawn.SetActive(false); }

private:
    void UpdateCountdown();
};

}  // namespace Garvek
