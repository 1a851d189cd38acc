/*
 * Plays `clickFx` through the source `myFx` when an action or code asks for it.
 */
#include "frontend/behaviours/btnFX.h"

#include "engine/widgets/Button.h"

namespace Garvek {

void btnFX::Describe(Fields<btnFX>& fields) {
    fields.Add("myFx", &btnFX::myFx).Add("clickFx", &btnFX::clickFx).Action("ClickSound", &btnFX::ClickSound);
}

void btnFX::ClickSound() {
    const Button* button = GetComponent<Button>();
    // An object without a button plays as well; without a source nothing sounds.
    if (myFx && (!button || button->interactable)) myFx->PlayOneShot(clickFx);
}

}  // namespace Garvek
