#include "engine/widgets/text/TextBlock.h"

#include <gtest/gtest.h>

#include "engine/widgets/text/Utf8.h"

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
        {"a\xff\xc0\x80\xed\xa0\x80z\xe2\x82", {}, Vec2(infinity), "a���z��"},
        {"", {.wrap = true, .ellipsis = true}, {0, 0}, ""},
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
}

}  // namespace
}  // namespace Engine
