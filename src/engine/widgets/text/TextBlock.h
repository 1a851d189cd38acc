#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class ShapedText;

struct TextStyle {
    float size = 22;
    float minSize = infinity;  ///< the text shrinks down to it to fit
    float lineSpacing = 1;
    float alignment = 0;  ///< of the lines: 0 left, 1 right
    bool bold = false, wrap = false, ellipsis = false, markup = false;
};

struct Glyph {
    std::uint32_t index = 0;  ///< in its face
    int face = 0;
    std::optional<Color> color;  ///< from markup
    Vec2 pen{0};                 ///< on the baseline, from the block's top left corner
    float advance = 0;
};

/// A text set into lines, each in the order that it shows: a right-to-left run reads from the right.
class TextBlock {
public:
    /// Characters that are set, cut, selected and deleted together, where they stand.
    struct Cluster {
        int begin = 0, end = 0;  ///< characters
        float left = 0, right = 0;
        int line = 0;
        bool rightToLeft = false;
        bool ellipsis = false;  ///< the mark that stands for the characters that are cut off, from `begin` on
    };

    /// Either side of `room` may be infinite. The text is shaped again only when it or its weight changed.
    void Set(std::string_view text, const TextStyle& style, Vec2 room);
    /// The same with a shaping that other blocks may share; the style's weight and markup are its own.
    void Set(std::shared_ptr<const ShapedText> text, const TextStyle& style, Vec2 room);

    std::span<const Glyph> glyphs() const { return glyphs_; }
    /// Line by line, left to right.
    std::span<const Cluster> clusters() const { return clusters_; }
    std::u32string_view characters() const;
    Vec2 size() const { return size_; }
    float fontSize() const { return fontSize_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // What a text field needs, in a block of one line. Positions are characters, before which a caret stands: the
    // starts of characters as the player sees them, also within a ligature.
    /// On the side of the cluster where that character begins: the right side in a right-to-left run. Within a
    /// cluster, at the place that its shaping gives.
    float CaretX(int character) const;
    /// The position nearest to that x.
    int CaretNear(float x) const;
    /// The position whose caret stands next to the left (`step` -1) or the right (+1), or the same at an end.
    int CaretBeside(int character, int step) const;
    /// The stretches of x, left to right, that show characters `[from, to)`, which may lie apart in mixed directions.
    std::vector<std::pair<float, float>> Spans(int from, int to) const;

private:
    struct Line {
        std::size_t begin, end;  ///< clusters of the shaping
        float width;
        bool ellipsis = false;
    };

    /// The positions within the cluster, with their x.
    std::vector<std::pair<int, float>> InnerCarets(const Cluster& cluster) const;
    void Break(const TextStyle& style, float width);
    Line TakeLine(std::size_t begin, float width) const;
    float WidthOf(std::size_t begin, std::size_t end) const;
    void Shorten(const TextStyle& style, Vec2 room);
    void EndWithEllipsis(Line& line, float width) const;
    std::vector<std::size_t> VisualOrder(const Line& line) const;
    void Position(const TextStyle& style);
    float Pitch(const TextStyle& style) const;
    void Measure(const TextStyle& style);

    std::shared_ptr<const ShapedText> text_;
    std::vector<Glyph> glyphs_;
    std::vector<Cluster> clusters_;
    std::vector<Line> lines_;
    Vec2 size_{0};
    float fontSize_ = 0;
};

}  // namespace Engine
