#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/widgets/text/Font.h"

namespace Engine {

/// A text as it reads, in runs of one script, direction, weight and face, each shaped in that face. Lengths are in
/// font sizes, so one shaping serves every size that the text is set at. Main thread only, as `Font` is.
class ShapedText {
public:
    /// Characters that are set, cut, selected and deleted together, such as a letter with its marks or a ligature.
    struct Cluster {
        int begin = 0, end = 0;  ///< characters
        int firstGlyph = 0, endGlyph = 0;
        int face = 0;
        float width = 0;
        std::uint8_t level = 0, paragraphLevel = 0;  ///< of embedding, as the bidirectional algorithm has them
        bool bold = false;
        std::optional<Color> color;  ///< from markup

        bool rightToLeft() const { return level % 2 != 0; }
    };

    /// Where a caret stands within a cluster of more than one character as the player sees them, such as a ligature:
    /// before `character`, `offset` from the cluster's start in its direction, in font sizes.
    struct Caret {
        int character = 0;
        float offset = 0;
    };

    /// Tags are read only with `markup`.
    ShapedText(std::string_view text, bool bold, bool markup);

    bool Is(std::string_view text, bool bold, bool markup) const;

    /// With markup read and carriage returns dropped.
    std::u32string_view characters() const { return characters_; }
    /// In the order of the text. Each cluster's glyphs are in their order on screen.
    std::span<const Cluster> clusters() const { return clusters_; }
    std::span<const ShapedGlyph> glyphs() const { return glyphs_; }
    /// Those within the characters `[begin, end)`, in the order of the text.
    std::span<const Caret> CaretsWithin(int begin, int end) const;
    /// A blank that a line may end at, or a line feed.
    bool IsBlank(const Cluster& cluster) const {
        return cluster.end == cluster.begin + 1 && characters_[cluster.begin] <= ' ';
    }
    bool IsLineFeed(const Cluster& cluster) const { return characters_[cluster.begin] == '\n'; }

private:
    struct Look {
        bool bold;
        std::optional<Color> color;
    };

    void Parse(std::string_view text);
    /// Applies the tag that the text starts with to `look`.
    bool TakeTag(std::string_view& text, Look& look) const;
    void Shape();
    void ShapeRun(const std::vector<int>& graphemes, std::size_t from, std::size_t to, int face, const char* script);
    /// Gives the cluster's inner carets the font's places for them in a ligature, or else even shares of its width.
    void PlaceCarets(const Cluster& cluster, std::size_t firstCaret);

    std::string text_;
    bool bold_, markup_;
    std::u32string characters_;
    std::vector<Look> looks_;
    std::vector<std::uint8_t> levels_, paragraphLevels_;
    std::vector<Cluster> clusters_;
    std::vector<ShapedGlyph> glyphs_;
    std::vector<Caret> carets_;
};

}  // namespace Engine
