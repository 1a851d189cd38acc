#include "ui/hud/UIHUDButton.h"

#include <fmt/format.h>

#include "combat/perks/PerkManager.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Widgets.h"
#include "level/state/Garvek.h"
#include "level/utilities/GameSpeed.h"
#include "level/waves/SpawnManager.h"
#include "ui/screens/UIPauseScreen.h"
#include "ui/screens/UIPerkScreen.h"

namespace Garvek {
namespace {

constexpr float fastScale = 3;

/// Whether a click could press the button now: it shows, and nothing lies over its middle.
bool CanBePressed(const UIButton& button) {
    if (!button.rootObj || !button.rootObj->activeInHierarchy() || !button.IsInteractable() || !button.rectT)
        return false;
    const Vec2 middle = (Vec2(button.rectT->WorldCorner(0)) + Vec2(button.rectT->WorldCorner(2))) / 2.f;
    for (const SceneObject* hit = Widgets::HitTest(middle); hit; hit = hit->parent())
        if (hit == button.rootObj) return true;
    return false;
}

}  // namespace

void UIHUDButton::Describe(Fields<UIHUDButton>& fields) {
    fields.Add("buttonSpawn", &UIHUDButton::buttonSpawn)
        .Add("buttonPerk", &UIHUDButton::buttonPerk)
        .Add("buttonFF", &UIHUDButton::buttonFF)
        .Add("buttonPause", &UIHUDButton::buttonPause)
        .Add("buttonMenu", &UIHUDButton::buttonMenu)
        .Add("sliderSpawnTimer", &UIHUDButton::sliderSpawnTimer)
        .Required()
        .Add("play", &UIHUDButton::play)
        .Add("pause", &UIHUDButton::pause)
        .Add("ff1", &UIHUDButton::ff1)
        .Add("ff2", &UIHUDButton::ff2);
}

void UIHUDButton::OnEnable() {
    onEnableSpawnE.Subscribe(this, &UIHUDButton::OnEnableSpawn);
    onSpawnCountDownE.Subscribe(this, &UIHUDButton::OnSpawnCountDown);
    onNewWaveE.Subscribe(this, &UIHUDButton::UpdateWaveDisplay);
}

void UIHUDButton::OnDisable() {
    onEnableSpawnE.Unsubscribe(this);
    onSpawnCountDownE.Unsubscribe(this);
    onNewWaveE.Unsubscribe(this);
}

void UIHUDButton::OnStart() {
    buttonSpawn.InitOnPress([this] { OnSpawnButton(); });
    // The spawner may have started before this, and begun its countdown.
    sliderSpawnTimer->object().SetActive(coutingDown);
    if (PerkManager::IsEnabled() && buttonPerk.rootObj)
        buttonPerk.InitOnPress(UIPerkScreen::Show);
    else
        buttonPerk.SetActive(false);
    buttonFF.InitOnPress([this] { OnFFButton(); });
    buttonPause.InitOnPress([this] { OnPauseButton(); });
    buttonMenu.InitOnPress(UIPauseScreen::Show);
}

void UIHUDButton::OnFrame() {
    if (coutingDown) UpdateCountdown();
    // Space is the pause button's key: it acts only where the button could be pressed, and then as the button does.
    if (Input::WasPressed(Key::Space) && CanBePressed(buttonPause)) OnPauseButton();
    // The icons follow the clock, because the screens and the camera controls set it too.
    buttonPause.SetIcon(Time::Scale() == 0 ? play : pause);
    if (Time::Scale() != 0) buttonFF.SetIcon(Time::Scale() > 1 ? ff1 : ff2);
}

// Hidden first, because the call may at once allow the next one.
void UIHUDButton::OnSpawnButton() {
    buttonSpawn.SetActive(false);
    SpawnManager::Spawn();
}

void UIHUDButton::OnSpawnCountDown() { UpdateCountdown(); }

void UIHUDButton::UpdateCountdown() {
    const float seconds = SpawnManager::GetTimeToNextWave();
    coutingDown = seconds > 0;
    buttonSpawn.SetText(coutingDown ? fmt::format("Spawn ({:.1f}s)", seconds) : "Spawn");
    sliderSpawnTimer->object().SetActive(coutingDown);
    if (coutingDown) sliderSpawnTimer->SetValue(SpawnManager::GetTimeToNextWaveRatio());
}

void UIHUDButton::OnFFButton() {
    if (Time::Scale() != 0) SetGameSpeedUnlessHeld(Time::Scale() == 1 ? fastScale : 1);
}

void UIHUDButton::OnPauseButton() {
    const float scale = Time::Scale();
    if (scale < 1) {
        SetGameSpeedUnlessHeld(std::max(cachedTimeScale, 1.f));
    } else if (SetGameSpeedUnlessHeld(0)) {
        cachedTimeScale = scale;
    }
}

}  // namespace Garvek
