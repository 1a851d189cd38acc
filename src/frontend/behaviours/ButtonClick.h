#pragma once

#include "engine/audio/Sound.h"
#include "level/Prelude.h"

namespace Garvek {

/// Plays a sound on every click of its object's button.
class ButtonClick : public Component {
public:
    Asset<Sound> sound;

    static void Describe(Fields<ButtonClick>& fields) { fields.Add("sound", &ButtonClick::sound); }
    void OnStart() override;

private:
    void PlaySoud();
};

}  // namespace Garvek
