#include "frontend/settings/SwitchHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Store.h"
#include "level/utilities/GameObjectTools.h"
#include "online/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

void SwitchHandler::Describe(Fields<SwitchHandler>& fields) {
    using Self = SwitchHandler;
    fields.Add("switchName", &Self::switchName).Add("state", &Self::state);
    fields.Add("switchBackgroundOn", &Self::switchBackgroundOn).Add("switchBackgroundOff", &Self::switchBackgroundOff);
    fields.Add("toggleIndicatorOn", &Self::toggleIndicatorOn).Add("toggleIndicatorOff", &Self::toggleIndicatorOff);
    fields.Add("toggleIndicatorPositionOn", &Self::toggleIndicatorPositionOn);
    fields.Add("toggleIndicatorPositionOff", &Self::toggleIndicatorPositionOff);
}

void SwitchHandler::OnStart() {
    if (!Saved().HasKey(switchName)) Saved().SetInt(switchName, 1);
    state = Saved().GetInt(switchName) == 1;
    SetIndicator();
    SetClick(object(), *this, [this] { toggle(); });
}

void SwitchHandler::toggle() {
    state = !state;
    Saved().SetInt(switchName, state);
    SetIndicator();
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
