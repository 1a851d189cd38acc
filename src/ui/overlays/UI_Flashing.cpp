/*
 * Turns a wrapping counter of game-clock seconds into an alpha.
 */
#include "ui/overlays/UI_Flashing.h"

namespace Garvek {

void UI_Flashing::Describe(Fields<UI_Flashing>& fields) {
    fields.Add("inverse", &UI_Flashing::inverse)
        .Add("min", &UI_Flashing::min)
        .Add("max", &UI_Flashing::max)
        .Add("frequency", &UI_Flashing::frequency);
}

void UI_Flashing::OnFrame() {
    counter += Time::Delta();
    // At frequency 2 the counter wraps at 0.5, so the fade restarts halfway.
    if (frequency > 0) counter = std::fmod(counter, 1 / frequency);
    canvasG->alpha = inverse ? Lerp(min, max, counter) : Lerp(max, min, counter);
}

}  // namespace Garvek
