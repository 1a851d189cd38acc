/*
 * Opens and closes a panel by fading its canvas group. Both forms of show and hide end in Fade,
 * which replaces a fade still running. OnCreate has to run first, since the other methods use the
 * canvas group that it finds or adds.
 */
#include "ui/screens/UIScreen.h"

#include "level/utilities/UI.h"

namespace Garvek {

void UIScreen::OnCreate() {
    rectT = GetComponent<Rect>();
    canvasGroup = &object().GetOrAddComponent<CanvasGroup>();
    canvasGroup->alpha = 0;
    if (rectT) rectT->SetAnchoredPosition({0, 0});
}

void UIScreen::_Show(float duration) { _Show(false, duration); }
void UIScreen::_Hide(float duration) { _Hide(false, duration); }

void UIScreen::_Show(bool instant, float duration) {
    SetTakesInput(true);
    Fade(true, instant, duration);
}

// Leaves the input flags as they are, so a subclass has to ignore presses during the fade-out
// itself.
void UIScreen::_Hide(bool instant, float duration) { Fade(false, instant, duration); }

void UIScreen::SetTakesInput(bool takesInput) { canvasGroup->interactable = canvasGroup->blocksPointer = takesInput; }

void UIScreen::Fade(bool in, bool instant, float duration) {
    // A fade-out left running would close a screen that has been opened again.
    UI::StopFade(fade_);
    if (instant) {
        canvasGroup->alpha = in ? 1 : 0;
        object().SetActive(in);
    } else {
        fade_ = in ? UI::FadeIn(canvasGroup, duration, &object()) : UI::FadeOut(canvasGroup, duration, &object());
    }
}

}  // namespace Garvek
