/*
 * Shows a list of help sentences one at a time in a label, driven by clicks on the continue
 * button. `StartTyping` shows the sentence at `index`, `NextSentence` moves on, and `Close` hides
 * the canvas and sets `index` back to 0 for the next opening.
 */
#include "ui/help/ChangeText.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "level/utilities/GameObjectTools.h"
#include "ui/items/OptionalParts.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

namespace {

/// The help covers its screen until the last sentence: without a button that goes on, nothing leads out of it.
bool GoesOn(const ChangeText& help) {
    const Button* button = help.continueButton ? help.continueButton->GetComponent<Button>() : nullptr;
    // A missing button passes here. One that is present needs at least one action aimed at this
    // very component.
    return !help.continueButton ||  // which `Required` reports
           (button &&
            std::ranges::any_of(button->actions, [&](const Action& action) { return action.target.get() == &help; }));
}

}  // namespace

void ChangeText::Describe(Fields<ChangeText>& fields) {
    fields.Add("textDisplay", &ChangeText::textDisplay)
        .Required()
        .Add("sentences", &ChangeText::sentences)
        .Add("typingSpeed", &ChangeText::typingSpeed)
        .Add("continueButton", &ChangeText::continueButton)
        .Required()
        .Add("parentCanvas", &ChangeText::parentCanvas)
        .Action("NextSentence", &ChangeText::NextSentence)
        .NeedsThat("continueButton, a Button whose action goes on to its NextSentence", &GoesOn)
        .Vital();
}

// One lent in place of a missing one has neither, and shows nothing.
void ChangeText::StartTyping() {
    if (!textDisplay || !continueButton) return;
    ShowSentence("Continue");
    continueButton->SetActive(true);
}

// The canvas is kept for later openings too; null brings back the search by name in `Close`.
void ChangeText::StartTyping(SceneObject* canvasToClose) {
    parentCanvas = canvasToClose;
    StartTyping();
}

void ChangeText::NextSentence() {
    // Signed, so an empty list gives -1 and the first click closes. With three sentences `last` is
    // 2: two clicks show sentences 1 and 2, and the third closes.
    const auto last = std::ssize(sentences) - 1;
    if (index >= last) return Close();
    ++index;
    ShowSentence(index == last ? "OK" : "Continue");
}

void ChangeText::ShowSentence(const char* buttonText) {
    // The range check lets an empty list show a blank label.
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
