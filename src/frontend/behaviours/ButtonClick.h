#pragma once

#include "engine/audio/Sound.h"
#include "engine/widgets/PointerHandler.h"
#include "level/Prelude.h"

namespace Garvek {

/// Plays a sound on every click of its object's button.
class ButtonClick : public Component, public PointerHandler {
public:
    Asset<Sound> sound;
    bool onPress = false;  ///< for a button that acts on the press, and may be gone before the click

    static void Describe(Fields<ButtonClick>& fields) {
        fields.Add("sound", &ButtonClick::sound).Add("onPress", &ButtonClick::onPress);
    }
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;

private:
    void PlaySoud();
};

}  // namespace Garvek
