#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "level/Prelude.h"

namespace Garvek {

/// The help popup: it walks through its sentences and closes its canvas after the last.
class ChangeText : public Component {
public:
    Ref<Label> textDisplay;
    std::vector<std::string> sentences;
    int index = 0;
    float typingSpeed = 0;  ///< content may set it, but sentences appear whole
    Ref<SceneObject> continueButton;
    Ref<SceneObject> parentCanvas;  ///< without one, "Canvas_Tutorial" is closed

    static void Describe(Fields<ChangeText>& fields);

    void StartTyping();
    void StartTyping(SceneObject* canvasToClose);
    /// The action of the continue button.
    void NextSentence();

private:
    void ShowSentence(const char* buttonText);
    void Close();
};

}  // namespace Garvek
