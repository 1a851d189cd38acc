#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

struct TextStyle {
    float size = 22;
    float minSize = infinity;  ///< the text shrinks down to it to fit
    float lineSpacing = 1;
    float alignment = 0;  ///< of the lines: 0 left, 1 right
    bool bold = false, wrap = false, ellipsis = false, markup = false;
};

struct Glyph {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;  ///< from markup
    Vec2 pen{0};                 ///< on the baseline, from the block's top left corner
    float advance = 0;
};

/// A text set into lines.
class TextBlock {
public:
    /// Either side of `room` may be infinite.
    void Set(std::string_view text, const TextStyle& style, Vec2 room);

    std::span<const Glyph> glyphs() const { return glyphs_; }
    Vec2 size() const { return size_; }
    float fontSize() const { return fontSize_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// Where a caret before that character stands in a block of one line.
    float CaretX(int character) const;

private:
    struct Line {
        std::size_t begin, end;
        float width;
    };

    void Parse(std::string_view text, const TextStyle& style);
    void Break(const TextStyle& style, float width);
    Line TakeLine(std::size_t begin, float width);
    float WidthOf(std::size_t begin, std::size_t end) const;
    void Shorten(const TextStyle& style, Vec2 room);
    void EndWithEllipsis(Line& line, float width);
    void Position(const TextStyle& style);
    float Pitch(const TextStyle& style) const;
    void Measure(const TextStyle& style);

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Vec2 size_{0};
    float fontSize_ = 0;
};

}  // namespace Engine
