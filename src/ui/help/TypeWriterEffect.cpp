#include "ui/help/TypeWriterEffect.h"

#include <utility>

namespace Garvek {
namespace {

bool ContinuesUtf8Character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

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
    StopAllRoutines();
    story = std::move(textContent);
    lastCharPunctuation = false;
    text->SetText("");
    CallLater(delay, [this] { Start_PlayText(); });
}

void TypeWriterEffect::Start_PlayText() { StartRoutine(PlayText()); }

Routine TypeWriterEffect::PlayText() {
    for (std::size_t end = 0; end < story.size();) {
        const bool pause = std::exchange(lastCharPunctuation, story[end] == charComma || story[end] == charPeriod);
        if (pause) co_await WaitForSeconds(delayAfterPunctuation);
        do ++end;
        while (end < story.size() && ContinuesUtf8Character(story[end]));
        text->SetText(story.substr(0, end));
        co_await WaitForSeconds(pause ? delayAfterPunctuation : delayBetweenChars);
    }
}

}  // namespace Garvek
