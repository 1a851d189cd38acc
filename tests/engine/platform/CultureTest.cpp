/*
 * Checks how Culture writes and reads moments for a locale and a time zone, where days begin, and
 * which region code a locale gives. Two fixed UTC moments serve as input, so each expected text or
 * moment follows from the zone's offset in March 2026.
 */
#include "engine/platform/Culture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace std::chrono;

constexpr DateTime midnightUtc = sys_days(2026y / March / 7);
constexpr DateTime afternoon = midnightUtc + 16h + 5min + 9s;

TEST(Culture, WritesLocalTimeItsOwnWayAndTheShortFormTheAmericanWay) {
    // Zurich is one hour ahead of UTC and Tokyo nine, which takes 16:05 past midnight into 8
    // March. The short form drops the seconds and keeps the American order in every locale, but
    // still uses the local zone.
    for (auto [locale, zone, general, shortUs] : {
             std::tuple{"en_US", "UTC", "3/7/2026 4:05:09 PM", "3/7/2026 4:05 PM"},
             {"de_CH", "Europe/Zurich", "7.3.2026 17:05:09", "3/7/2026 5:05 PM"},
             {"ja_JP", "Asia/Tokyo", "2026/3/8 1:05:09", "3/8/2026 1:05 AM"},
         }) {
        Culture culture(locale, zone);
        EXPECT_EQ(culture.FormatGeneral(afternoon), general);
        EXPECT_EQ(culture.FormatShortUs(afternoon), shortUs);
    }
}

TEST(Culture, ReadsBackWhatItWrites) {
    for (const char* locale :
         {"en_US", "en_GB", "en_CA", "nl_NL", "fi_FI", "hu_HU", "ko_KR", "zh_TW", "ar_EG", "fa_IR", "th_TH", "C"}) {
        Culture culture(locale, "America/Sao_Paulo");
        // Sao Paulo is three hours behind UTC, so the second moment is exactly local midnight,
        // where a twelve-hour clock writes 12 and not 0.
        for (const DateTime moment : {afternoon, midnightUtc + 3h})
            EXPECT_EQ(culture.Parse(culture.FormatGeneral(moment)), moment) << locale;
    }
}

TEST(Culture, ReadsIsoDatesAndItsOwnButNothingElse) {
    Culture culture("de_CH", "Europe/Zurich");
    // Texts without an offset are read in Zurich time, so a bare date means 23:00 UTC on the day
    // before. An American date, an impossible day, trailing words, invalid UTF-8 and empty text
    // all give nothing.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2026-03-07T16:05:09Z", afternoon},
        {"2026-03-07T11:05:09.2500000-05:00", afternoon + 250ms},
        {"2026-03-07T17:05:09", afternoon},
        {" 2026-03-07 17:05:09 ", afternoon},
        {"2026-03-07", midnightUtc - 1h},
        {"07.03.2026 17:05", afternoon - 9s},
        {"7.3.2026", midnightUtc - 1h},
        {"3/7/2026 4:05:09 PM", std::nullopt},
        {"2026-02-30", std::nullopt},
        {"2026-03-07 or so", std::nullopt},
        {"\xff", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, moment] : cases) EXPECT_EQ(culture.Parse(text), moment) << text;
}

TEST(Culture, DaysBeginAtLocalMidnightAlsoWhenTheClocksChange) {
    Culture culture("en_US", "America/New_York");
    EXPECT_EQ(culture.StartOfDay(afternoon, 0), midnightUtc + 5h);
    // Midnight UTC is still 19:00 on 6 March in New York, and that day began at 05:00 UTC.
    EXPECT_EQ(culture.StartOfDay(midnightUtc, 0), midnightUtc - 19h);
    // The clocks go forward on 8 March 2026, so the day after the given one lasts 23 hours.
    EXPECT_EQ(culture.StartOfDay(afternoon, 2) - culture.StartOfDay(afternoon, 1), 23h);
}

TEST(Culture, GivesItsRegionInThreeLettersIfItHasOne) {
    for (auto [locale, code] : {std::pair{"de_CH", "CHE"}, {"en_US", "USA"}, {"fr", ""}, {"en_US_POSIX", ""}})
        EXPECT_EQ(Culture(locale, "UTC").RegionCode(), code) << locale;
}

}  // namespace
}  // namespace Engine
