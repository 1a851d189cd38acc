#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "level/Prelude.h"

namespace Garvek {

/// Reveals the label on its object character by character, and pauses after commas and full stops.
class TypeWriterEffect : public Component {
public:
    static constexpr char charComma = ',', charPeriod = '.';

    bool playOnCreate = true;
    float delayToStart = 0;
    float delayBetweenChars = 0.125f;
    float delayAfterPunctuation = 0.5f;
    Ref<SceneObject> AudioTypping;  ///< lends its clip to `TyppingFX`, which nothing here plays

    Ref<Label> text;
    Ref<AudioSource> TyppingFX;
    std::string story;
    bool lastCharPunctuation = false;

    static void Describe(Fields<TypeWriterEffect>& fields);
    void OnCreate() override;

    void ChangeText(std::string textContent, float delay = 0);
    void Start_PlayText();

private:
    Routine PlayText();
};

}  // namespace Garvek
