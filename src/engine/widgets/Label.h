#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Anchor.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/text/TextBlock.h"

namespace Engine {

/// UTF-8 text. It is set into lines only when it is drawn or measured.
class Label : public Graphic {
public:
    Color outline = Color::clear;
    bool selected = false;  ///< draws the mark of a selection behind the whole text
    /// Cuts the text off at the rectangle, for a text that may be anything, such as a player's name.
    bool clipped = false;

    Label() { blocksPointer = false; }

    static void Describe(Fields<Label>& fields);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    /// Shows a caret before that character, and slides a line that is too long so as to keep it in view.
    void ShowCaret(std::optional<int> character) { caret_ = character; }
    /// The character before which a caret at that screen point would stand, in a text of one line.
    int CaretNear(Vec2 point) const;

    /// The text as it is set in the rectangle.
    const TextBlock& block() const;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Draw(Painter& painter, const Box& box) const override;

private:
    /// A text block and the room that it was set in.
    struct Setting {
        TextBlock block;
        Vec2 room{-1};
    };

    const TextBlock& Set(Setting& setting, Vec2 room) const;
    /// The top left corner of the block.
    Vec2 Corner(const TextBlock& block, const Box& box) const;

    std::string text_;
    float size_ = 22, minSize_ = infinity, lineSpacing_ = 1;
    bool bold_ = false, wrap_ = false, ellipsis_ = false, markup_ = false;
    Anchor align_;
    std::optional<int> caret_;
    mutable std::shared_ptr<const ShapedText> shaped_;  ///< shared by the three settings
    mutable Setting unbounded_, wrapped_, shown_;
};

}  // namespace Engine
