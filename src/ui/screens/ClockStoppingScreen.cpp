/*
 * Opening saves the time scale and sets the speed to 0; closing restores it.
 */
#include "ui/screens/ClockStoppingScreen.h"

#include <utility>

#include "level/utilities/GameSpeed.h"
#include "ui/input/UIControl.h"

namespace Garvek {

void ClockStoppingScreen::_Show(float duration) {
    // A second call would save the stopped scale of 0, and _Hide would then restore that.
    if (std::exchange(open_, true)) return;
    cachedTimeScale = Time::Scale();
    SetGameSpeed(0);
    UIControl::BlurFadeIn();
    UIScreen::_Show(duration);
}

void ClockStoppingScreen::_Hide(float duration) {
    if (!std::exchange(open_, false)) return;
    SetGameSpeed(cachedTimeScale);
    UIControl::BlurFadeOut();
    UIScreen::_Hide(duration);
}

}  // namespace Garvek
