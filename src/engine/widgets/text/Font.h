#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// How much of each pixel a glyph covers, top row first, with a clear margin.
struct GlyphPicture {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< from the pen on the baseline to the top left corner, y up
    std::vector<std::uint8_t> coverage;

    /// The same shape, grown all round by that many pixels.
    GlyphPicture Grown(float radius) const;
};

/// A glyph as shaping sets it. Lengths are in font sizes, y up.
struct ShapedGlyph {
    std::uint32_t index = 0;  ///< in its face
    int character = 0;        ///< the first of the characters that it shows
    float advance = 0;
    Vec2 offset{0};
};

/// The interface's typefaces, Play and then DejaVu Sans, and for a character that both lack, the installed font that
/// Fontconfig finds for it. Faces are numbered for the run, the same number in both weights. Lengths are in font sizes
/// and free of hinting, so text breaks and fits alike at every resolution. Main thread only: the faces, and what
/// shaping and drawing keep between calls, are shared without a lock.
class Font {
public:
    /// A glyph can be drawn at this many sizes and horizontal offsets per pixel.
    static constexpr int subpixels = 4;
    static constexpr float lineHeight = 1.2f, capHeight = 0.66f;

    static Font& Get(bool bold);
    ~Font();

    /// The first face that has every character of the cluster, or else the first that has its first character.
    int FaceFor(std::u32string_view cluster);
    /// The glyph of "…" and its face.
    std::pair<int, ShapedGlyph> Ellipsis();

    static bool Has(int face, char32_t code);
    /// Appends the glyphs of `text[begin, end)`, which is in one face, script and direction, in their order on screen.
    /// The rest of `text` is context, so that a letter joins a neighbour that is set apart. `script` is the four
    /// letters of ISO 15924.
    static void Shape(int face, std::u32string_view text, int begin, int end, std::string_view script, bool rightToLeft,
                      std::vector<ShapedGlyph>& glyphs);
    /// Where the font puts carets within a ligature, from the glyph's origin, left to right, in font sizes; none where
    /// it has no such places for it.
    static std::vector<float> LigatureCarets(int face, std::uint32_t glyph);
    /// `size` and `shift`, the pen's offset to the right, are in subpixels.
    static GlyphPicture Rasterise(int face, std::uint32_t glyph, int size, int shift);

private:
    struct Fallbacks;

    explicit Font(bool bold);
    int OwnFace(std::size_t which);
    int FaceOf(char32_t code);
    int FindFaceOf(char32_t code);

    bool bold_;
    std::array<std::optional<int>, 2> own_;  ///< opened when first needed
    std::unique_ptr<Fallbacks> fallbacks_;   ///< listed when first needed
    std::unordered_map<char32_t, int> faceOf_;
    std::optional<std::pair<int, ShapedGlyph>> ellipsis_;
};

}  // namespace Engine
