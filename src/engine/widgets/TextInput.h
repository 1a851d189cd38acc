#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/text/TextBlock.h"

namespace Engine {

class Label;

/// One line that the player edits. A press gives it the focus; Enter, Escape or a press elsewhere takes it away.
/// Typing and pasting go in at the caret and replace the whole text when it is selected. The arrows move the caret by
/// place on screen, also in right-to-left text, and Backspace and Delete take one character as the player sees it.
class TextInput : public Component, public PointerHandler {
public:
    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< shown while there is no text
    /// On what the player types or pastes, in UTF-16 units, as stores and backends count; 0 for none. A character
    /// that does not fit whole is left out.
    int limit = 0;
    Event<const std::string&> onValueChanged;
    Event<> onSubmit;  ///< on Enter

    static void Describe(Fields<TextInput>& fields);
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerDown(const PointerEvent& event) override;

    const std::string& text() const { return text_; }
    /// The character before which the caret stands.
    int caret() const { return static_cast<int>(caret_); }
    /// Raises `onValueChanged` when it differs.
    void SetText(std::string text);

    bool focused() const { return focused_; }
    void SetFocused(bool focused);
    /// Takes the focus with that text selected, so that typing replaces it.
    void Propose(std::string text);

private:
    void Edit();
    /// As much of the start of `typed` as the limit leaves room for beside `line`.
    std::string_view Fitting(std::string_view typed, std::string_view line) const;
    void Erase(std::u32string& line);
    void MoveCaret(const std::u32string& line);
    /// The line as it is set, for finding its clusters and places.
    const TextBlock& Shown(const std::u32string& line);
    void Change(std::string text);
    void Show();

    std::string text_;
    std::size_t caret_ = 0;  ///< in characters
    TextBlock unlabelled_;   ///< sets the line when there is no label
    bool focused_ = false, selected_ = false;
    std::int64_t focusFrame_ = 0;
};

}  // namespace Engine
