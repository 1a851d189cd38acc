/*
 * Plays the sound by one of two routes, the button's click or the pointer's press, as `onPress`
 * tells.
 */
#include "frontend/behaviours/ButtonClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Button.h"

namespace Garvek {

void ButtonClick::OnStart() {
    object().GetOrAddComponent<AudioSource>().clip = sound;
    // Decided once, at the start, whereas `OnPointerDown` reads `onPress` at each press.
    if (Button* button = GetComponent<Button>(); button && !onPress)
        button->onClick.Subscribe(this, &ButtonClick::PlaySoud);
}

void ButtonClick::OnPointerDown(const PointerEvent&) {
    if (onPress) PlaySoud();
}

void ButtonClick::PlaySoud() { object().GetOrAddComponent<AudioSource>().PlayOneShot(sound); }

}  // namespace Garvek
