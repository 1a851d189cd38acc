#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// How much of each pixel a character covers, top row first, with a clear margin.
struct GlyphPicture {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< from the pen on the baseline to the top left corner, y up
    std::vector<std::uint8_t> coverage;

    /// The same shape, grown all round by that many pixels.
    GlyphPicture Grown(float radius) const;
};

/// The interface's typeface, with a fallback for the characters that it lacks. Lengths are in font sizes and free of
/// hinting, so text breaks and fits alike at every resolution.
class Font {
public:
    /// A glyph can be drawn at this many sizes and horizontal offsets per pixel.
    static constexpr int subpixels = 4;
    static constexpr float lineHeight = 1.2f, capHeight = 0.66f;

    static Font& Get(bool bold);
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    /// `size` and `shift`, the pen's offset to the right, are in subpixels.
    GlyphPicture Rasterise(char32_t code, int size, int shift);

private:
    class Face;

    explicit Font(bool bold);
    Face& FaceFor(char32_t code);

    bool bold_;
    std::array<std::unique_ptr<Face>, 2> faces_;  ///< opened when first needed
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace Engine
