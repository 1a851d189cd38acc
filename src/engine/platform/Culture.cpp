/*
 * Formats and parses dates with ICU for one locale and time zone. Rules owns a Gregorian calendar
 * in that zone and a cache of formats, made on first use and keyed by pattern or skeleton.
 * Formatting takes one format from the cache, while Parse tries several in turn and accepts the
 * first that reads the whole text. StartOfDay sets the shared calendar and the cache grows during
 * use, so these calls change the object and must not run at the same time.
 */
#include "engine/platform/Culture.h"

#include <array>
#include <map>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

// Without an offset the time is local.
constexpr std::array isoPatterns{"yyyy-MM-dd'T'HH:mm:ssXXX",
                                 "yyyy-MM-dd'T'HH:mm:ss.SSSXXX",
                                 "yyyy-MM-dd'T'HH:mmXXX",
                                 "yyyy-MM-dd'T'HH:mm:ss",
                                 "yyyy-MM-dd'T'HH:mm:ss.SSS",
                                 "yyyy-MM-dd'T'HH:mm",
                                 "yyyy-MM-dd HH:mm:ss",
                                 "yyyy-MM-dd HH:mm",
                                 "yyyy-MM-dd"};

// Both sides count milliseconds since 1970, so no scaling is needed.
UDate ToIcu(DateTime moment) { return static_cast<UDate>(moment.time_since_epoch().count()); }
DateTime FromIcu(UDate date) { return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(date))); }

/// ICU puts a narrow no-break space before "PM", which nobody types and few fonts have.
icu::UnicodeString WithPlainSpaces(icu::UnicodeString text) { return text.findAndReplace(u"\u202f", u" "); }

std::string Format(const icu::DateFormat& format, DateTime moment) {
    icu::UnicodeString text;
    std::string utf8;
    return format.format(ToIcu(moment), text).toUTF8String(utf8);
}

std::optional<DateTime> ParseWhole(const icu::DateFormat& format, const icu::UnicodeString& text) {
    icu::ParsePosition position;
    const UDate date = format.parse(text, position);
    // Index 0 means that nothing was read, which also covers an empty text. A remainder means that
    // the pattern fits just the beginning, as a date pattern does on a date with a time.
    if (position.getIndex() == 0 || position.getIndex() != text.length()) return std::nullopt;
    return FromIcu(date);
}

}  // namespace

struct Culture::Rules {
    Rules(const icu::Locale& place, icu::TimeZone* zone) : locale(place), calendar(zone, status) {
        // Dates pass between devices and the backend, so they count years alike everywhere.
        locale.setKeywordValue("calendar", "gregorian", status);
    }

    /// A format that is the same in every culture.
    const icu::DateFormat& Fixed(const char* pattern) {
        // A reference into the map, so that the assignment below fills the cache.
        auto& format = formats[pattern];
        if (!format) format = Make(pattern, icu::Locale::getUS());
        return *format;
    }

    /// The culture's way of writing the fields of `dateSkeleton`, followed by those of `timeSkeleton`.
    const icu::DateFormat& Local(const char* dateSkeleton, const char* timeSkeleton) {
        auto& format = formats[std::string(dateSkeleton) + timeSkeleton];
        if (format) return *format;
        const std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        icu::UnicodeString pattern = generator->getBestPattern(dateSkeleton, status);
        if (*timeSkeleton) pattern += " " + generator->getBestPattern(timeSkeleton, status);
        return *(format = Make(WithPlainSpaces(pattern), locale));
    }

    std::unique_ptr<icu::DateFormat> Make(const icu::UnicodeString& pattern, const icu::Locale& language) {
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, language, status);
        // The format gets its own copy of the calendar, and with it the zone. Leniency is a
        // setting of that calendar, so it is switched off afterwards; a lenient one would read 31
        // February as a day in March.
        format->setCalendar(calendar);
        format->setLenient(false);
        return format;
    }

    // Declared before calendar, whose constructor writes to it, because members are initialised in
    // this order.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale;
    icu::GregorianCalendar calendar;
    std::map<std::string, std::unique_ptr<icu::DateFormat>> formats;  ///< each takes a while to make
};

Culture::Culture() : rules_(std::make_unique<Rules>(icu::Locale::getDefault(), icu::TimeZone::createDefault())) {}

Culture::Culture(const std::string& locale, const std::string& timeZone)
    : rules_(std::make_unique<Rules>(icu::Locale(locale.c_str()), icu::TimeZone::createTimeZone(timeZone.c_str()))) {}

// Defined here, where Rules is complete, as unique_ptr needs in order to destroy it.
Culture::Culture(Culture&&) noexcept = default;
Culture::~Culture() = default;

DateTime Culture::StartOfDay(DateTime moment, int daysAhead) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Calendar& calendar = rules_->calendar;
    calendar.setTime(ToIcu(moment), status);
    // Adds calendar days, not 24 hours each, so a change to summer time does not shift the result.
    // One day ahead of 16:05 on 7 March gives 00:00 on 8 March.
    calendar.add(UCAL_DATE, daysAhead, status);
    for (const auto field : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND}) calendar.set(field, 0);
    return FromIcu(calendar.getTime(status));
}

std::string Culture::FormatGeneral(DateTime moment) { return Format(rules_->Local("yMd", "jms"), moment); }
std::string Culture::FormatShortUs(DateTime moment) { return Format(rules_->Fixed("M/d/yyyy h:mm a"), moment); }

std::optional<DateTime> Culture::Parse(std::string_view text) {
    const icu::UnicodeString plain = WithPlainSpaces(icu::UnicodeString::fromUTF8(Trim(text)));
    // ICU would take the "07" of a culture's "07-03-2026" for a year.
    if (plain.indexOf(u'-') == 4)
        for (const char* pattern : isoPatterns)
            if (const auto moment = ParseWhole(rules_->Fixed(pattern), plain)) return moment;
    // The culture's own clock comes first, then the 24-hour one, then the date alone. In en_US,
    // "3/7/2026 16:05" fails the first three and is read with Hm.
    for (const char* time : {"jms", "jm", "Hms", "Hm", ""})
        if (const auto moment = ParseWhole(rules_->Local("yMd", time), plain)) return moment;
    return std::nullopt;
}

// A locale without a region gives an empty code; de_CH gives CHE.
std::string Culture::RegionCode() const {
    // ICU calls the "C" locale en_US_POSIX, though it says nothing of where the player is.
    return std::string_view(rules_->locale.getVariant()) == "POSIX" ? "" : rules_->locale.getISO3Country();
}

}  // namespace Engine
