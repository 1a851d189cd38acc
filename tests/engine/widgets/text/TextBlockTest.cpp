#include "engine/widgets/text/TextBlock.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/widgets/text/Font.h"

namespace Engine {
namespace {

/// What is set, in its order on screen, with a bar between the lines.
std::string Lines(const TextBlock& block) {
    std::u32string text;
    for (const TextBlock::Cluster* previous = nullptr; const TextBlock::Cluster& cluster : block.clusters()) {
        if (previous && previous->line != cluster.line) text += '|';
        text += cluster.ellipsis ? U"\u2026" : block.characters().substr(cluster.begin, cluster.end - cluster.begin);
        previous = &cluster;
    }
    return Utf8::Encode(text);
}

float WidthOf(std::string_view text) {
    TextBlock block;
    block.Set(text, {}, Vec2(infinity));
    return block.size().x;
}

TextBlock Unbounded(std::string_view text) {
    TextBlock block;
    block.Set(text, {}, Vec2(infinity));
    return block;
}

TEST(TextBlock, BreaksShortensAndReadsMarkupAsItsStyleSays) {
    const float five = WidthOf("00000") + 1;
    const struct {
        const char* text;
        TextStyle style;
        Vec2 room;
        const char* lines;
    } cases[] = {
        {"00 00 0000\n0", {.wrap = true}, {five, infinity}, "00 00|0000|0"},
        {"000000000000", {.wrap = true}, {five, infinity}, "00000|00000|00"},
        {"000", {.wrap = true}, {0, 0}, "0|0|0"},
        {"00 00 0000", {}, {five, 10}, "00 00 0000"},
        {"000000000", {.ellipsis = true}, {WidthOf("000…") + 1, 10}, "000…"},
        {"0\n00\n000", {.ellipsis = true}, {five, 60}, "0|00…"},
        {"<b>a</b><color=#ff0000>b</color> <3 <color=#f", {.markup = true}, Vec2(infinity), "ab <3 <color=#f"},
        {"<b>a</b>", {}, Vec2(infinity), "<b>a</b>"},
        {"a\xff\xc0\x80\xed\xa0\x80z\xe2\x82", {}, Vec2(infinity), "a������z�"},
        {"", {.wrap = true, .ellipsis = true}, {0, 0}, ""},
        // Lines read as they show, left to right: a right-to-left run from its end, numbers within it as numbers.
        {"שלום", {}, Vec2(infinity), "םולש"},
        {"abc אבג", {}, Vec2(infinity), "abc גבא"},
        {"אבג abc", {}, Vec2(infinity), "abc גבא"},
        {"שלום 123", {}, Vec2(infinity), "123 םולש"},
        {"abc\nאבג", {}, Vec2(infinity), "abc|גבא"},
        {"abc אבג דהו", {.wrap = true}, {WidthOf("abc אבג") + 1, infinity}, "abc גבא|והד"},
        {"אבג 12 דהו abc", {.wrap = true}, {WidthOf("אבג 12 דהו") + 1, infinity}, "והד 12 גבא|abc"},
        // The blanks that end a wrapped line stand at its end in the paragraph's direction, not in the run they follow.
        {"abc אבג  דהו", {.wrap = true}, {WidthOf("abc אבג  ") + 1, infinity}, "abc גבא |והד"},
        {"אבג abc  def", {.wrap = true}, {WidthOf("אבג abc  ") + 1, infinity}, " abc גבא|def"},
        {"אבגדהוזח", {.ellipsis = true}, {WidthOf("אבג…") + 1, 10}, "…גבא"},
        {"Hi אבגדהוזח", {.ellipsis = true}, {WidthOf("Hi אב…") + 1, 10}, "Hi בא…"},
    };
    for (const auto& [text, style, room, lines] : cases) {
        TextBlock block;
        block.Set(text, style, room);
        EXPECT_EQ(Lines(block), lines) << text;
    }
}

TEST(TextBlock, ShrinksNoFurtherThanItMustOrMay) {
    for (const auto& [share, size] : {std::pair{1.f, 22}, {0.75f, 16}, {0.1f, 12}}) {
        TextBlock block;
        block.Set("83886080", {.minSize = 12}, {WidthOf("83886080") * share, 40});
        EXPECT_EQ(block.fontSize(), size);
    }
    // One size larger would not fit.
    constexpr std::string_view mixed = "王小明 Player محمد";
    for (const float share : {0.9f, 0.7f}) {
        const Vec2 room(WidthOf(mixed) * share, 40);
        TextBlock block, larger;
        block.Set(mixed, {.minSize = 12}, room);
        larger.Set(mixed, {.size = block.fontSize() + 1}, room);
        EXPECT_LE(block.size().x, room.x) << share;
        EXPECT_GT(larger.size().x, room.x) << share;
    }
}

// Each text as the clusters that it is set in.
TEST(TextBlock, CutsLinesAndShortensOnlyBetweenClusters) {
    const std::vector<std::vector<std::string>> texts = {
        {"न", "म", "स्ते", " ", "दु", "नि", "या"},
        {"ส", "วั", "ส", "ดี", "ค", "รั", "บ"},
        {"Z\u0337\u0322\u0349", "a\u0338\u031f\u035d", "l\u0335\u0328\u031b", "g\u0336\u0331\u0308"},
        {"👍🏽", "👨‍👩‍👧", "🇯🇵", "❤️", "a"},
    };
    for (const std::vector<std::string>& clusters : texts) {
        std::string text;
        std::vector<std::size_t> ends{0};
        for (const std::string& cluster : clusters) ends.push_back((text += cluster).size());
        for (const TextStyle& style : {TextStyle{.wrap = true}, TextStyle{.ellipsis = true}}) {
            for (float width = 1; width < WidthOf(text) + 3; width += 2) {
                TextBlock block;
                block.Set(text, style, {width, style.wrap ? infinity : 10});
                const auto betweenClusters = [&, at = std::size_t{0}](std::string line) mutable {
                    if (line.ends_with("…")) line.resize(line.size() - std::string_view("…").size());
                    at = text.find(line, at) + line.size();
                    return std::ranges::find(ends, at) != ends.end();
                };
                if (!std::ranges::all_of(Split(Lines(block), '|'), betweenClusters)) {
                    ADD_FAILURE() << text << " in " << width << ": " << Lines(block);
                    break;
                }
            }
        }
    }
}

// Every letter of محمد joins its neighbours, so none keeps the form that it has alone.
TEST(TextBlock, JoinsArabicLettersAndStacksMarks) {
    std::vector<std::uint32_t> alone;
    for (const char* letter : {"م", "ح", "د"}) alone.push_back(Unbounded(letter).glyphs()[0].index);
    const TextBlock word = Unbounded("محمد");
    ASSERT_EQ(word.glyphs().size(), 4);
    for (const Glyph& glyph : word.glyphs()) EXPECT_THAT(alone, testing::Not(testing::Contains(glyph.index)));

    std::set<float> heights;
    const TextBlock stacked = Unbounded("e\u0301\u0301\u0301");
    for (const Glyph& glyph : stacked.glyphs()) heights.insert(glyph.pen.y);
    EXPECT_GT(heights.size(), 1);
}

// Glyph 0 is a face's box for a character that it lacks. Each glyph that takes room draws something: a face that
// shapes but cannot draw would leave a gap.
TEST(TextBlock, DrawsEveryScriptFromAFontThatHasIt) {
    for (const char* name :
         {"สมชาย ใจดี", "नमस्ते", "王小明", "やまだ タロウ", "김민준", "محمد", "שלום", "👍🎉❤️", "José"}) {
        const TextBlock block = Unbounded(name);
        EXPECT_GE(block.glyphs().size(), block.clusters().size() - std::ranges::count(std::string(name), ' ')) << name;
        for (const Glyph& glyph : block.glyphs()) {
            EXPECT_NE(glyph.index, 0) << name;
            if (glyph.advance == 0) continue;
            const GlyphPicture picture = Font::Rasterise(glyph.face, glyph.index, 22 * Font::subpixels, 0);
            EXPECT_THAT(picture.coverage, testing::Contains(testing::Gt(0))) << name;
        }
    }
}

// Play's kerning and ligatures were never applied, and a game text reads as it always has. A letter typed with its
// accent apart is still Play's accented letter.
TEST(TextBlock, SetsEnglishAsItAlwaysWas) {
    EXPECT_FLOAT_EQ(WidthOf("AVATAR"), 3 * WidthOf("A") + WidthOf("V") + WidthOf("T") + WidthOf("R"));
    EXPECT_EQ(Unbounded("fit").glyphs().size(), 3);
    const TextBlock decomposed = Unbounded("Jose\u0301"), composed = Unbounded("Jos\u00e9");
    ASSERT_EQ(decomposed.glyphs().size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(decomposed.glyphs()[i].index, composed.glyphs()[i].index) << i;
}

TEST(TextBlock, MovesTheCaretByPlaceOnScreenAndDeletesWholeClusters) {
    // The first letter of a right-to-left text stands on the right.
    const TextBlock hebrew = Unbounded("שלום");
    EXPECT_FLOAT_EQ(hebrew.CaretX(0), hebrew.size().x);
    EXPECT_FLOAT_EQ(hebrew.CaretX(4), 0);

    // Rightward the caret passes every place once, across the Hebrew from its end; leftward the same way back.
    const TextBlock mixed = Unbounded("abc אבג");
    std::vector<int> rightward{0}, leftward{4};
    for (int i = 0; i < 8; ++i) {
        rightward.push_back(mixed.CaretBeside(rightward.back(), 1));
        leftward.push_back(mixed.CaretBeside(leftward.back(), -1));
    }
    EXPECT_THAT(rightward, testing::ElementsAre(0, 1, 2, 3, 7, 6, 5, 4, 4));
    EXPECT_THAT(leftward, testing::ElementsAre(4, 5, 6, 7, 3, 2, 1, 0, 0));
    const float right = mixed.size().x;
    EXPECT_EQ(mixed.CaretNear(right - 1), 4);
    EXPECT_EQ(mixed.CaretNear(right + 50), 4);
    EXPECT_EQ(mixed.CaretNear(-50), 0);
    EXPECT_EQ(mixed.Spans(2, 5).size(), 2);
    EXPECT_EQ(mixed.Spans(4, 7).size(), 1);
}

// Lam and alef join in one glyph, which DejaVu Sans gives no carets: the caret stands halfway through it.
TEST(TextBlock, PlacesTheCaretWithinALigature) {
    const TextBlock word = Unbounded("سلا");
    ASSERT_EQ(word.glyphs().size(), 2);
    const float ligature = word.glyphs()[0].advance;
    EXPECT_FLOAT_EQ(word.CaretX(3), 0);
    EXPECT_FLOAT_EQ(word.CaretX(2), ligature / 2);
    EXPECT_FLOAT_EQ(word.CaretX(1), ligature);
    EXPECT_EQ(word.CaretNear(ligature * 0.4f), 2);
    EXPECT_EQ(word.CaretNear(ligature * 0.9f), 1);
    std::vector<int> leftward{0};
    for (int i = 0; i < 3; ++i) leftward.push_back(word.CaretBeside(leftward.back(), -1));
    EXPECT_THAT(leftward, testing::ElementsAre(0, 1, 2, 3));
}

// Text from players may be anything; it is set in whole, and the caret stays within it.
TEST(TextBlock, SetsAnyTextWithEveryCharacterInOneCluster) {
    std::string zalgo = "Z";
    for (int i = 0; i < 2000; ++i) zalgo += i % 2 ? "\u0337" : "\u0489";
    std::string word;
    for (int i = 0; i < 500; ++i) word += "ab\u0915\u094d\u0937\u0645\u05d0🇯";
    const std::string texts[] = {
        "\u202e\u2066abc\u202d\u05d0\u2069\u202c\u202c\u2069",
        "\u0301\u0301x",
        "\u200d🇯\u200d",
        "a\r\n\rb\n\n",
        std::string("\xef\xbb\xbf"
                    "a\0b\xef\xbf\xbf",
                    9),
        "\u0640\u064e\u064f\u0650\u0644\u0627",
        zalgo,
        word,
    };
    for (const std::string& text : texts) {
        for (const TextStyle& style : {TextStyle{.wrap = true}, TextStyle{.minSize = 8, .ellipsis = true}}) {
            TextBlock block;
            block.Set(text, style, {120, 60});
            const int length = static_cast<int>(block.characters().size());
            int covered = 0;
            for (const TextBlock::Cluster& cluster : block.clusters()) covered += cluster.end - cluster.begin;
            EXPECT_LE(covered, length) << text.substr(0, 40);
            for (int at = 0; at <= length; at += 1 + length / 50) {
                EXPECT_THAT(block.CaretBeside(at, 1), testing::AllOf(testing::Ge(0), testing::Le(length)));
                EXPECT_THAT(block.CaretNear(block.CaretX(at)), testing::AllOf(testing::Ge(0), testing::Le(length)));
                EXPECT_TRUE(std::isfinite(block.CaretX(at)));
            }
        }
        TextBlock whole;
        whole.Set(text, {.wrap = true}, {120, infinity});
        int covered = 0;
        for (const TextBlock::Cluster& cluster : whole.clusters()) covered += cluster.end - cluster.begin;
        // Only the blank or line feed where a line breaks is left out.
        EXPECT_GE(covered, static_cast<int>(whole.characters().size()) - whole.lineCount()) << text.substr(0, 40);
    }
}

// Stacking thousands of marks would take seconds: a letter shows the first of them, and the rest go with it.
TEST(TextBlock, DrawsOnlyTheFirstMarksOfAnEndlessStack) {
    std::string stack = "a";
    for (int i = 0; i < 5000; ++i) stack += "\u0301";
    const TextBlock block = Unbounded(stack + "\u302a b");
    EXPECT_LE(block.glyphs().size(), 33);
    EXPECT_EQ(block.glyphs().back().index, Unbounded("b").glyphs()[0].index);
    ASSERT_EQ(block.clusters().size(), 3);
    EXPECT_EQ(block.clusters()[0].end, 5002);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

bool HasInk(const Glyph& glyph) {
    const GlyphPicture picture = Font::Rasterise(glyph.face, glyph.index, 22 * Font::subpixels, 0);
    return std::ranges::any_of(picture.coverage, [](std::uint8_t value) { return value > 0; });
}

// Controls and the characters that only steer other text take no room and leave no mark, in either weight, wherever
// they stand; a ZWJ still joins an emoji sequence into one cluster.
TEST(TextBlock, DrawsControlsAndDefaultIgnorablesAsNothing) {
    const char32_t invisible[] = {
        0x01,   0x09,   0x1f,   0x7f,   0x80,    0x85,    0x9f,    0xad,    0x34f,   0x61c,   0x115f,  0x1160,
        0x17b4, 0x180e, 0x200b, 0x200c, 0x200d,  0x200e,  0x200f,  0x202a,  0x202b,  0x202c,  0x202d,  0x202e,
        0x2060, 0x2061, 0x2064, 0x2065, 0x2066,  0x2067,  0x2068,  0x2069,  0x206a,  0x206f,  0x3164,  0xfe00,
        0xfe0f, 0xfeff, 0xffa0, 0xfff0, 0x1bca0, 0x1d173, 0xe0001, 0xe0020, 0xe0041, 0xe007f, 0xe0100, 0xe0fff,
    };
    for (const bool bold : {false, true}) {
        // Between two Arabic letters, such a character parts them as a blank would; here no neighbour changes.
        for (const std::u32string around : {U"ab", U"אב"}) {
            TextBlock plain;
            plain.Set(Utf8::Encode(around), {.bold = bold}, Vec2(infinity));
            for (const char32_t code : invisible) {
                for (const std::u32string& text :
                     {around.substr(0, 1) + code + around.substr(1), code + around, around + code}) {
                    TextBlock block;
                    block.Set(Utf8::Encode(text), {.bold = bold}, Vec2(infinity));
                    EXPECT_FLOAT_EQ(block.size().x, plain.size().x)
                        << std::hex << static_cast<int>(code) << " " << bold;
                    EXPECT_EQ(std::ranges::count_if(block.glyphs(), HasInk),
                              std::ranges::count_if(plain.glyphs(), HasInk))
                        << std::hex << static_cast<int>(code) << " " << bold;
                }
            }
        }
    }

    // The family is one cluster of three faces; U+0600 is a format character that shows, as a box where no font has it.
    const TextBlock family = Unbounded("👨‍👩‍👧");
    EXPECT_EQ(family.clusters().size(), 1);
    EXPECT_EQ(std::ranges::count_if(family.glyphs(), HasInk), 3);
    EXPECT_FLOAT_EQ(family.size().x, WidthOf("👨👩👧"));
    for (const char* shown : {"\u0600", "\u06dd"}) {
        const TextBlock block = Unbounded(shown);
        EXPECT_GT(block.size().x, 0) << shown;
        EXPECT_EQ(std::ranges::count_if(block.glyphs(), HasInk), 1) << shown;
    }
}

/// What a block draws: each glyph with ink, and where it stands in quarter pixels; or without where, in no order.
std::vector<std::tuple<int, std::uint32_t, int, int>> Ink(const TextBlock& block, bool where) {
    std::vector<std::tuple<int, std::uint32_t, int, int>> ink;
    for (const Glyph& glyph : block.glyphs()) {
        const glm::ivec2 at =
            where ? glm::ivec2(glm::round(glyph.pen * static_cast<float>(Font::subpixels))) : glm::ivec2(0);
        if (HasInk(glyph)) ink.emplace_back(glyph.face, glyph.index, at.x, at.y);
    }
    if (!where) std::ranges::sort(ink);
    return ink;
}

// A control draws nothing and takes no room wherever it stands, also where shaping would join the mark after it to it
// and show the mark on the font's box: the mark stands alone, as after a zero width space, and a mark before it stays
// on its letter. CR and LF, the halves of a line break, stand aside; the characters next to the controls take room.
TEST(TextBlock, DrawsAControlAsNothingAndLeavesTheMarkAfterItAlone) {
    const char32_t controls[] = {0x00, 0x01, 0x09, 0x0b, 0x1b, 0x1c, 0x1f, 0x7f, 0x80, 0x85, 0x9f};
    // None; Latin, stroking, enclosing, Hebrew, Thai, Devanagari and kana marks; a variation selector, a skin tone.
    const std::u32string marks[] = {U"",       U"\u0308", U"\u0301", U"\u0336", U"\u20dd",    U"\u05b4",
                                    U"\u0e49", U"\u093c", U"\u3099", U"\ufe0f", U"\U0001f3fd"};
    const std::u32string space = U"\u200b";
    for (const std::u32string letters : {U"AB", U"אב"}) {
        const std::u32string a = letters.substr(0, 1), b = letters.substr(1);
        // Right to left, a mark alone sits a little apart from one after a zero width space, and NEL and U+001C..U+001E
        // part the paragraphs for the bidirectional algorithm, so that the order changes: there only what is drawn
        // counts.
        const bool where = letters == U"AB";
        for (const char32_t control : controls) {
            const std::u32string c(1, control);
            for (const std::u32string& m : marks) {
                for (const auto& [text, drawn] : std::initializer_list<std::pair<std::u32string, std::u32string>>{
                         {c + m + a + b, space + m + a + b},
                         {a + c + m + b, a + space + m + b},
                         {a + b + c + m, a + b + space + m},
                         {a + c + c + m + m + b, a + space + m + m + b},
                         {a + m + c + b, a + m + b},
                     }) {
                    const TextBlock block = Unbounded(Utf8::Encode(text)), expected = Unbounded(Utf8::Encode(drawn));
                    const std::string shown = fmt::format("{} with U+{:04X}", Utf8::Encode(drawn), int(control));
                    EXPECT_FLOAT_EQ(block.size().x, expected.size().x) << shown;
                    EXPECT_EQ(Ink(block, where), Ink(expected, where)) << shown;
                }
            }
        }
    }
    for (const char* shown : {" ", "~", "\u00a0"})
        EXPECT_GT(WidthOf(fmt::format("A{}B", shown)), WidthOf("AB")) << shown;
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The Devanagari and Chinese fonts have no bold, and are thickened for it: a glyph that shaping sets at no width, such
// as a joiner's or a variation selector's, stays at none.
TEST(TextBlock, ThickensForBoldOnlyTheGlyphsThatTakeRoom) {
    for (const auto& [letter, steered] : {std::pair{"\u0915", "\u0915\u200d"},
                                          {"\u0915", "\u0915\u200c"},
                                          {"\u738b", "\u738b\ufe0f"},
                                          {"\u738b", "\u738b\u200d"}}) {
        TextBlock regular, bold, boldSteered;
        regular.Set(letter, {}, Vec2(infinity));
        bold.Set(letter, {.bold = true}, Vec2(infinity));
        boldSteered.Set(steered, {.bold = true}, Vec2(infinity));
        EXPECT_GT(bold.size().x, regular.size().x) << steered;
        EXPECT_FLOAT_EQ(boldSteered.size().x, bold.size().x) << steered;
    }
}

// The emoji font has no bold, and thickening would smear its pictures: a bold name shows them as they are.
TEST(TextBlock, DrawsEmojiUnboldened) {
    for (const char* emoji : {"🐉", "🚀", "👍🏽", "🇯🇵"}) {
        TextBlock regular, bold;
        regular.Set(emoji, {}, Vec2(infinity));
        bold.Set(emoji, {.bold = true}, Vec2(infinity));
        EXPECT_FLOAT_EQ(bold.size().x, regular.size().x) << emoji;
        ASSERT_EQ(bold.glyphs().size(), regular.glyphs().size()) << emoji;
        for (std::size_t i = 0; i < bold.glyphs().size(); ++i) {
            EXPECT_EQ(bold.glyphs()[i].face, regular.glyphs()[i].face) << emoji;
            EXPECT_EQ(bold.glyphs()[i].index, regular.glyphs()[i].index) << emoji;
        }
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Whatever is too wide, a shortened text shows its start, in whole clusters, and one ellipsis where it reads last.
TEST(TextBlock, EndsAShortenedTextWithOneEllipsisAfterWholeClusters) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"Wi", 18, "…"},
        {"👨‍👩‍👧 ok", 30, "…"},
        {"🇯🇵\xff", 20, "…"},
        {"ab 👨‍👩‍👧 ok", 50, "ab…"},
    };
    const Vec2 twoLines(0, 22 * Font::lineHeight * 2 + 1);
    for (const auto& [text, width, lines] : cases) {
        TextBlock block;
        block.Set(text, {.wrap = true, .ellipsis = true}, twoLines + Vec2(width, 0));
        EXPECT_EQ(Lines(block), lines) << text;
    }

    for (const auto& [text, rightToLeft] : {std::pair{"Wi Wi", false},
                                            {"ab 👨‍👩‍👧 ok 🇯🇵\xff W", false},
                                            {"abc אבג דהו", false},
                                            {"אבג 👨‍👩‍👧 דהו abc", true}}) {
        for (const float height : {0.f, twoLines.y}) {
            for (float width = 1; width < WidthOf(text) + 3; width += 3) {
                TextBlock block;
                block.Set(text, {.wrap = true, .ellipsis = true}, {width, height});
                const auto clusters = block.clusters();
                const auto marks = std::ranges::count_if(clusters, &TextBlock::Cluster::ellipsis);
                ASSERT_LE(marks, 1) << text << " in " << width << ": " << Lines(block);
                if (marks == 0) continue;
                const auto mark = std::ranges::find_if(clusters, &TextBlock::Cluster::ellipsis);
                const auto onItsLine = [&](const TextBlock::Cluster& cluster) { return cluster.line == mark->line; };
                EXPECT_EQ(mark->line, block.lineCount() - 1) << text << " in " << width;
                EXPECT_EQ(rightToLeft ? &*std::ranges::find_if(clusters, onItsLine) : &clusters.back(), &*mark)
                    << text << " in " << width << ": " << Lines(block);
                int kept = 0;
                for (const TextBlock::Cluster& cluster : clusters) {
                    if (cluster.ellipsis) continue;
                    EXPECT_LE(cluster.end, mark->begin) << text << " in " << width << ": " << Lines(block);
                    kept += cluster.end - cluster.begin;
                }
                // Only the blank where a line breaks is left out.
                EXPECT_GE(kept, mark->begin - mark->line) << text << " in " << width << ": " << Lines(block);
            }
        }
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The mark takes the look of the first cluster that it stands for, and the room that it takes in that look: where the
// weight changes along a line, it still ends within the box, and the block is as wide as what it draws.
TEST(TextBlock, ShortensToItsRoomWithTheMarkInTheLookOfWhatItCuts) {
    TextBlock boldMark;
    boldMark.Set("…", {.bold = true}, Vec2(infinity));
    for (const char* text :
         {"ab <b>WWWWWW</b>", "<b>ab</b> WWWWWW", "<b>W</b>W<b>W</b>W<b>W</b>W", "אב <b>גדהוזח</b>"}) {
        for (float width = boldMark.size().x; width < WidthOf(text) + 3; width += 1) {
            TextBlock block;
            block.Set(text, {.ellipsis = true, .markup = true}, {width, 10});
            float right = 0;
            for (const TextBlock::Cluster& cluster : block.clusters()) right = std::max(right, cluster.right);
            EXPECT_LE(right, width + 0.05f) << text << " in " << width << ": " << Lines(block);
            EXPECT_NEAR(block.size().x, right, 1e-3f) << text << " in " << width << ": " << Lines(block);
        }
    }
}

}  // namespace
}  // namespace Engine
