#pragma once

#include "ui/screens/UIScreen.h"

namespace Garvek {

/// A screen that stops the game clock while it is shown.
class ClockStoppingScreen : public UIScreen {
public:
    float cachedTimeScale = 1;

    void _Show(float duration = fadeSeconds) override;
    void _Hide(float duration = fadeSeconds) override;
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace Garvek
