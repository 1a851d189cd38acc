#include "engine/widgets/text/Font.h"

#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "engine/widgets/text/TextBlock.h"

namespace Engine {
namespace {

std::uint32_t GlyphOf(std::string_view text) {
    TextBlock block;
    block.Set(text, {}, Vec2(infinity));
    return block.glyphs()[0].index;
}

// Play's "fi" stays two glyphs, while the Thai font joins them and places the caret within its ligature itself.
TEST(Font, GivesTheCaretsThatAFontPlacesInALigature) {
    const int thai = Font::Get(false).FaceFor(U"\u0e1f");
    std::vector<ShapedGlyph> fi;
    Font::Shape(thai, U"fi", 0, 2, "Latn", false, fi);
    ASSERT_EQ(fi.size(), 1);
    EXPECT_THAT(Font::LigatureCarets(thai, fi[0].index), testing::ElementsAre(testing::FloatEq(569.f / 2048)));
    EXPECT_THAT(Font::LigatureCarets(thai, GlyphOf("\u0e1f")), testing::IsEmpty());
}

// FreeType takes no more than 65535 pixels to the em. A size that it refuses leaves the face's scale changed halfway,
// and would have drawn a dot as large as the screen.
TEST(Font, ASizeThatFreeTypeRefusesDrawsNothingAndTheNextSizeDrawsAsItShould) {
    const int face = Font::Get(false).FaceFor(U".");
    const std::uint32_t glyph = GlyphOf(".");
    const GlyphPicture small = Font::Rasterise(face, glyph, 88, 0);
    ASSERT_FALSE(small.coverage.empty());
    EXPECT_TRUE(Font::Rasterise(face, glyph, 65536, 0).coverage.empty());
    EXPECT_TRUE(Font::Rasterise(face, glyph, 65536, 0).coverage.empty());
    const GlyphPicture again = Font::Rasterise(face, glyph, 88, 0);
    EXPECT_EQ(again.height, small.height);
    EXPECT_EQ(again.coverage, small.coverage);
}

// Shaping and drawing read a face's file through one mapping of it, which the thickened bold of the Devanagari and
// Chinese fonts shares with their regular weight.
TEST(Font, MapsEachFileOnce) {
    for (const std::u32string_view text : {U"a", U"\u05e9", U"\u0e1f", U"\u0915", U"\u738b"})
        for (const bool bold : {false, true}) Font::Get(bold).FaceFor(text);
    for (const std::u32string_view thickened : {U"\u0915", U"\u738b"})
        ASSERT_NE(Font::Get(true).FaceFor(thickened), Font::Get(false).FaceFor(thickened));
    std::map<std::string, int> mappings;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with(".ttf") || line.ends_with(".otf") || line.ends_with(".ttc"))
            ++mappings[line.substr(line.rfind(' ') + 1)];
    EXPECT_GE(mappings.size(), 3);
    for (const auto& [file, count] : mappings) EXPECT_EQ(count, 1) << file;
}

}  // namespace
}  // namespace Engine
