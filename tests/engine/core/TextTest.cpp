#include "engine/core/Text.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Characters, AStartThatFitsNeverEndsInsideACharacter) {
    const std::tuple<std::string_view, std::size_t, std::string_view> cases[] = {
        {"abc", 2, "ab"},
        {"a😀", 2, "a"},                                    // a surrogate pair
        {"a👍🏽b", 4, "a"},                            // an emoji with a skin tone
        {"👨‍👩‍👧!", 8, "👨‍👩‍👧"},  // a family joined by ZWJs
        {"ae\u0301\u0302", 3, "a"},                        // a letter with two combining marks
        {"ae\u0301\u0302", 4, "ae\u0301\u0302"},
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
