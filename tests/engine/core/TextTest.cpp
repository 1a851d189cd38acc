#include "engine/core/Text.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr char32_t bad = Utf8::replacement;

// Each longest start of a character that the bytes hold goes as one replacement, and each other byte as one.
TEST(Utf8, ReplacesEachBrokenPieceOnceAndCountsUnitsByTheSameRule) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a\xC3\xA9\xF0\x9F\x98\x80", U"a\u00e9\U0001F600"},
        {"\xE2\x82", {&bad, 1}},  // cut short at the end
        {"\xE2\x82"
         "A",
         U"\ufffdA"},  // cut short before a letter
        {"\xF0\x9F\x98", {&bad, 1}},
        {"\xC0\xAF", U"\ufffd\ufffd"},  // a long form of '/'
        {"\xE0\x80\xAF", U"\ufffd\ufffd\ufffd"},
        {"\xED\xA0\x80", U"\ufffd\ufffd\ufffd"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", U"\ufffd\ufffd\ufffd\ufffd\ufffd"},
        {"\x80\xBF", U"\ufffd\ufffd"},
        {"\xFF"
         "b",
         U"\ufffdb"},
        // The Unicode standard's own example of this practice
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", U"a\ufffd\ufffd\ufffdb\ufffdc\ufffd\ufffdd"},
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(Utf8::Decode(bytes), characters) << testing::PrintToString(bytes);
        std::size_t units = 0;
        for (const char32_t code : characters) units += code > 0xffff ? 2 : 1;
        EXPECT_EQ(Characters::Utf16Length(bytes), units) << testing::PrintToString(bytes);
    }
}

// The controls are C0, DEL and C1, and nothing next to them: the text fields and the notifier leave out just these.
TEST(Utf8, LeavesOutTheControlsAndNothingElse) {
    const std::u32string controls = {0x00, 0x01, 0x09, 0x0a, 0x0d, 0x1b, 0x1f, 0x7f, 0x80, 0x85, 0x9f};
    const std::u32string kept = U" ~\u00a0\u00ad\u0308\u200b\u2028\u2029\ufeff\ufff9\U000e0001\ufffd";
    std::u32string both;
    for (std::size_t i = 0; i < std::max(controls.size(), kept.size()); ++i) {
        if (i < controls.size()) both += controls[i];
        if (i < kept.size()) both += kept[i];
    }
    EXPECT_EQ(Utf8::Decode(Utf8::WithoutControls(Utf8::Encode(both))), kept);
    // The byte of U+0085 alone is no character, and so no control.
    EXPECT_EQ(Utf8::WithoutControls("a\x85z\xc2"), "a\ufffdz\ufffd");
}

// A code point beyond U+FFFF takes two units, and both lead back to it.
TEST(Utf16, KeepsWhereEachCodePointStands) {
    const struct {
        std::u32string_view text;
        std::u16string_view units;
        std::vector<int> unitOf, characterOf;
    } cases[] = {
        {U"", u"", {0}, {0}},
        {U"a\u00e9\uffff", u"a\u00e9\uffff", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {U"\U0001F600b\U0010FFFF",
         u"\xd83d\xde00"
         u"b\xdbff\xdfff",
         {0, 2, 3, 5},
         {0, 0, 1, 2, 2, 3}},
    };
    for (const auto& [text, units, unitOf, characterOf] : cases) {
        const Utf16::Text converted(text);
        EXPECT_EQ(converted.units, units) << Utf8::Encode(text);
        EXPECT_EQ(converted.unitOf, unitOf) << Utf8::Encode(text);
        EXPECT_EQ(converted.characterOf, characterOf) << Utf8::Encode(text);
    }
}

TEST(Characters, StartWhereThePlayerSeesOneBegin) {
    const std::pair<std::u32string_view, std::vector<int>> cases[] = {
        {U"", {0}},
        {U"ab", {0, 1, 2}},
        {U"a\r\nb", {0, 1, 3, 4}},
        {U"ae\u0301\u0302b", {0, 1, 4, 5}},
        {U"\u0633\u0644\u0627", {0, 1, 2, 3}},  // lam-alef is two, however shaping joins them
        {U"\U0001F44D\U0001F3FDx", {0, 2, 3}},
        {U"\U0001F468\u200d\U0001F469\u200d\U0001F467!", {0, 5, 6}},
        {U"\U0001F1EF\U0001F1F5\U0001F1EB\U0001F1F7", {0, 2, 4}},
    };
    for (const auto& [text, starts] : cases) EXPECT_EQ(Characters::Starts(text), starts) << Utf8::Encode(text);
}

TEST(Characters, AStartThatFitsNeverEndsInsideACharacter) {
    const std::tuple<std::string_view, std::size_t, std::string_view> cases[] = {
        {"abc", 2, "ab"},
        {"a😀", 2, "a"},                                    // a surrogate pair
        {"a👍🏽b", 4, "a"},                            // an emoji with a skin tone
        {"👨‍👩‍👧!", 8, "👨‍👩‍👧"},  // a family joined by ZWJs
        {"ae\u0301\u0302", 3, "a"},                        // a letter with two combining marks
        {"ae\u0301\u0302", 4, "ae\u0301\u0302"},
        {"a\r\nb", 2, "a"},
        {"a\xE2\x82"
         "b",
         2, "a\xE2\x82"},  // broken bytes count as the one character that they read as
        {"", 5, ""},
    };
    for (const auto& [text, units, start] : cases) {
        EXPECT_EQ(Characters::FittingStart(text, units), start) << text << " in " << units;
        EXPECT_LE(Characters::Utf16Length(start), units) << text;
    }
    EXPECT_EQ(Characters::Utf16Length("aé😀👍🏽"), 1 + 1 + 2 + 4u);
}

}  // namespace
}  // namespace Engine
