#pragma once

#include "level/utilities/GameSpeed.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

/// A screen that stops the game clock while it is shown.
class ClockStoppingScreen : public UIScreen, public ClockHolder {
public:
    float cachedTimeScale = 1;

    void _Show(float duration = fadeSeconds) override;
    void _Hide(float duration = fadeSeconds) override;
    bool HoldsClock() const override { return open_; }

private:
    bool open_ = false;
};

}  // namespace Garvek
