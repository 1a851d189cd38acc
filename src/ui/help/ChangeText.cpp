#include "ui/help/ChangeText.h"

#include "level/utilities/GameObjectTools.h"
#include "ui/items/OptionalParts.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

void ChangeText::Describe(Fields<ChangeText>& fields) {
    fields.Add("textDisplay", &ChangeText::textDisplay)
        .Required()
        .Add("sentences", &ChangeText::sentences)
        .Add("typingSpeed", &ChangeText::typingSpeed)
        .Add("continueButton", &ChangeText::continueButton)
        .Required()
        .Add("parentCanvas", &ChangeText::parentCanvas)
        .Action("NextSentence", &ChangeText::NextSentence);
}

// One lent in place of a missing one has neither, and shows nothing.
void ChangeText::StartTyping() {
    if (!textDisplay || !continueButton) return;
    ShowSentence("Continue");
    continueButton->SetActive(true);
}

void ChangeText::StartTyping(SceneObject* canvasToClose) {
    parentCanvas = canvasToClose;
    StartTyping();
}

void ChangeText::NextSentence() {
    const auto last = std::ssize(sentences) - 1;
    if (index >= last) return Close();
    ++index;
    ShowSentence(index == last ? "OK" : "Continue");
}

void ChangeText::ShowSentence(const char* buttonText) {
    textDisplay->SetText(index < std::ssize(sentences) ? sentences[index] : "");
    ScreenParts::SetText(*continueButton, buttonText);
}

void ChangeText::Close() {
    SetShown(parentCanvas ? parentCanvas.get() : GameObjectTools::Find("Canvas_Tutorial"), false);
    index = 0;
    textDisplay->SetText("");
    ScreenParts::SetText(*continueButton, "OK");
}

}  // namespace Garvek
