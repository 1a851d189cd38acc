#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

/// An on/off switch that is saved under `switchName`, and mutes the menu music while it is off.
class SwitchHandler : public Component {
public:
    std::string switchName;
    Asset<Sprite> switchBackgroundOn, switchBackgroundOff;
    Asset<Sprite> toggleIndicatorOn, toggleIndicatorOff;
    Vec2 toggleIndicatorPositionOn{0}, toggleIndicatorPositionOff{0};
    bool state = true;

    static void Describe(Fields<SwitchHandler>& fields);
    void OnStart() override;

    void toggle();

private:
    void SetIndicator() const;
};

}  // namespace Garvek
