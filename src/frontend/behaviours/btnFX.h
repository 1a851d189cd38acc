#pragma once

#include "engine/audio/AudioSource.h"
#include "level/Prelude.h"

namespace Garvek {

/// A click sound that controls and code can ask for.
class btnFX : public Component {
public:
    Ref<AudioSource> myFx;
    Asset<Sound> clickFx;

    static void Describe(Fields<btnFX>& fields);

    /// Silent when the object has a button that is not interactable.
    void ClickSound();
};

}  // namespace Garvek
