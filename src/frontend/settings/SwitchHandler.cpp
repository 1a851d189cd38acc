/*
 * Keeps a two-state switch in step with a saved integer. At the start it loads the state, draws it
 * and hooks up the click; each click then flips the state, saves it, redraws the switch and sets
 * the scene music's volume.
 */
#include "frontend/settings/SwitchHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Store.h"
#include "level/utilities/GameObjectTools.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

void SwitchHandler::Describe(Fields<SwitchHandler>& fields) {
    fields.Add("switchName", &SwitchHandler::switchName)
        .Add("state", &SwitchHandler::state)
        .Add("switchBackgroundOn", &SwitchHandler::switchBackgroundOn)
        .Add("switchBackgroundOff", &SwitchHandler::switchBackgroundOff)
        .Add("toggleIndicatorOn", &SwitchHandler::toggleIndicatorOn)
        .Add("toggleIndicatorOff", &SwitchHandler::toggleIndicatorOff)
        .Add("toggleIndicatorPositionOn", &SwitchHandler::toggleIndicatorPositionOn)
        .Add("toggleIndicatorPositionOff", &SwitchHandler::toggleIndicatorPositionOff);
}

void SwitchHandler::OnStart() {
    // A switch that was never saved starts as on, and the 1 is stored at once, so the key exists
    // from then on.
    if (!Saved().HasKey(switchName)) Saved().SetInt(switchName, 1);
    // Exactly 1 means on; this replaces the state that came from the fields.
    state = Saved().GetInt(switchName) == 1;
    SetIndicator();
    SetClick(object(), *this, [this] { toggle(); });
}

void SwitchHandler::toggle() {
    state = !state;
    // The bool is stored as 1 or 0, which matches the test in OnStart.
    Saved().SetInt(switchName, state);
    SetIndicator();
    // When no such audio source is found, the new state is still saved and drawn.
    if (auto* music = GameObjectTools::FindComponent<AudioSource>("SFX_SceneMusic")) {
        Log::Info("audioScource");
        music->SetVolume(state ? 1 : 0);
    }
}

void SwitchHandler::SetIndicator() const {
    SetSprite(Part("Toggle_SwitchBackground"), state ? switchBackgroundOn : switchBackgroundOff);
    SceneObject& knob = Part("ToggleIndicator");
    SetSprite(knob, state ? toggleIndicatorOn : toggleIndicatorOff);
    knob.transform().SetLocalPosition(
        {state ? toggleIndicatorPositionOn : toggleIndicatorPositionOff, knob.transform().position().z});
}

}  // namespace Garvek
