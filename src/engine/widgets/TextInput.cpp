#include "engine/widgets/TextInput.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"

namespace Engine {
namespace {

Ref<TextInput> typingIn;

}  // namespace

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Add("label", &TextInput::label).Add("placeholder", &TextInput::placeholder);
    fields.Add("text", &TextInput::text_).Add("limit", &TextInput::limit);
}

void TextInput::OnFrame() {
    if (!focused_) return;
    Edit();
    const bool pressedElsewhere = Input::WasPressed(PointerButton::Primary) && focusFrame_ != Time::Frame();
    if (pressedElsewhere || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape)) SetFocused(false);
    if (Input::WasPressed(Key::Enter)) onSubmit.Raise();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInput(object())) return;
    const std::size_t near = label ? label->CaretNear(event.position) : 0;
    SetFocused(true);
    caret_ = near;
    Show();
}

void TextInput::SetText(std::string text) {
    if (text == text_) return;
    caret_ = Utf8::Decode(text).size();
    Change(std::move(text));
}

void TextInput::SetFocused(bool focused) {
    // A field that nobody sees would hold the platform's keyboard open, and nothing would close it.
    if (focused && !isActiveAndEnabled()) return;
    if (focused) {
        if (typingIn && typingIn != this) typingIn->SetFocused(false);
        typingIn = this;
        focusFrame_ = Time::Frame();
        caret_ = Utf8::Decode(text_).size();
    }
    if (std::exchange(focused_, focused) != focused) Input::SetTyping(focused);
    selected_ = false;
    Show();
}

void TextInput::Propose(std::string text) {
    SetText(std::move(text));
    SetFocused(true);
    selected_ = true;
    Show();
}

void TextInput::Edit() {
    const std::u32string before = Utf8::Decode(text_);
    if (Input::WasPressed(Key::SelectAll)) {
        selected_ = true;
        caret_ = before.size();
    }
    // One line: without line breaks and the other controls.
    const std::string typed =
        Utf8::WithoutControls(Input::WasPressed(Key::Paste) ? Desktop::ClipboardText() : Input::TypedText());
    const bool edits = !typed.empty() || Input::WasPressed(Key::Backspace) || Input::WasPressed(Key::Delete);
    std::u32string line = edits && std::exchange(selected_, false) ? U"" : before;
    caret_ = std::min(caret_, line.size());
    const std::u32string added = Utf8::Decode(Fitting(typed, Utf8::Encode(line)));
    line.insert(caret_, added);
    caret_ += added.size();
    Erase(line);
    MoveCaret(line);
    if (line != before)
        Change(Utf8::Encode(line));
    else
        Show();
}

std::string_view TextInput::Fitting(std::string_view typed, std::string_view line) const {
    if (limit <= 0) return typed;
    const std::size_t room =
        static_cast<std::size_t>(limit) - std::min<std::size_t>(Characters::Utf16Length(line), limit);
    return Characters::FittingStart(typed, room);
}

// One press takes one character as the player sees it: a letter with its marks or an emoji with its modifier, and one
// letter of a ligature.
void TextInput::Erase(std::u32string& line) {
    const bool back = Input::WasPressed(Key::Backspace), forward = Input::WasPressed(Key::Delete);
    if (!back && !forward) return;
    std::vector<int> starts = Characters::Starts(line);
    const auto at = static_cast<int>(caret_);
    if (back) {
        const auto before = std::ranges::lower_bound(starts, at);
        const std::size_t from = before == starts.begin() ? 0 : static_cast<std::size_t>(*std::prev(before));
        line.erase(from, caret_ - from);
        caret_ = from;
        if (forward) starts = Characters::Starts(line);
    }
    if (forward) {
        const auto after = std::ranges::upper_bound(starts, static_cast<int>(caret_));
        const std::size_t to = after == starts.end() ? line.size() : static_cast<std::size_t>(*after);
        line.erase(caret_, to - caret_);
    }
}

// Home and End go to where the text starts and ends, which is on the right in a right-to-left one.
void TextInput::MoveCaret(const std::u32string& line) {
    for (const Key key : {Key::Left, Key::Right, Key::Home, Key::End}) selected_ &= !Input::WasPressed(key);
    const int step = Input::WasPressed(Key::Right) - Input::WasPressed(Key::Left);
    if (step != 0) caret_ = std::min<std::size_t>(Shown(line).CaretBeside(static_cast<int>(caret_), step), line.size());
    if (Input::WasPressed(Key::Home)) caret_ = 0;
    if (Input::WasPressed(Key::End)) caret_ = line.size();
}

const TextBlock& TextInput::Shown(const std::u32string& line) {
    std::string text = Utf8::Encode(line);
    if (!label) {
        unlabelled_.Set(text, {}, Vec2(infinity));
        return unlabelled_;
    }
    label->SetText(std::move(text));
    return label->block();
}

void TextInput::Change(std::string text) {
    text_ = text;
    Show();
    onValueChanged.Raise(text);  // the copy, since a listener may set another text
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    label->SetText(text_);
    label->selected = selected_;
    label->ShowCaret(focused_ ? std::optional(static_cast<int>(caret_)) : std::nullopt);
}

}  // namespace Engine
