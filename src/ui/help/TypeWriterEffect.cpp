/*
 * Plays a text into a label one character at a time. `ChangeText` stores the text, clears the
 * label and starts `PlayText` after a delay; `OnCreate` may do this with the label's own text.
 */
#include "ui/help/TypeWriterEffect.h"

#include <utility>
#include "engine/core/Text.h"

namespace Garvek {

void TypeWriterEffect::Describe(Fields<TypeWriterEffect>& fields) {
    fields.Add("playOnCreate", &TypeWriterEffect::playOnCreate)
        .Add("delayToStart", &TypeWriterEffect::delayToStart)
        .Add("delayBetweenChars", &TypeWriterEffect::delayBetweenChars)
        .Add("delayAfterPunctuation", &TypeWriterEffect::delayAfterPunctuation)
        .Add("AudioTypping", &TypeWriterEffect::AudioTypping);
}

void TypeWriterEffect::OnCreate() {
    TyppingFX = GetComponent<AudioSource>();
    const AudioSource* lender = AudioTypping ? AudioTypping->GetComponent<AudioSource>() : nullptr;
    if (TyppingFX && lender) TyppingFX->clip = lender->clip;
    text = GetComponent<Label>();
    if (playOnCreate) ChangeText(text->text(), delayToStart);
}

void TypeWriterEffect::ChangeText(std::string textContent, float delay) {
    // Comes before `story` changes, because a running `PlayText` holds a view into that string.
    StopAllRoutines();
    story = std::move(textContent);
    lastCharPunctuation = false;
    text->SetText("");
    CallLater(delay, [this] { Start_PlayText(); });
}

void TypeWriterEffect::Start_PlayText() { StartRoutine(PlayText()); }

Routine TypeWriterEffect::PlayText() {
    for (std::string_view rest = story; !rest.empty();) {
        const char32_t next = Utf8::Pop(rest);
        // `pause` tells whether the character before this one was a comma or full stop. In "a,b"
        // with the default delays, "b" waits 0.5 s before it appears and 0.5 s after.
        const bool pause = std::exchange(lastCharPunctuation, next == charComma || next == charPeriod);
        if (pause) co_await WaitForSeconds(delayAfterPunctuation);
        // Cuts where the unread rest begins, so a character of several bytes is never split.
        text->SetText(story.substr(0, story.size() - rest.size()));
        co_await WaitForSeconds(pause ? delayAfterPunctuation : delayBetweenChars);
    }
}

}  // namespace Garvek
