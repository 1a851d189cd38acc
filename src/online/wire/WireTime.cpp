/*
 * Converts points in time to and from the two texts in which they travel, epoch milliseconds and
 * ISO date-times in UTC. Both readers must consume the whole text and then pass the same
 * plausibility test, which the writers do not apply.
 */
#include "online/wire/WireTime.h"

#include <charconv>
#include <ctime>

#include <fmt/chrono.h>

namespace Garvek {
namespace {

using namespace std::chrono;

std::optional<WireTime> IfPlausible(WireTime time) {
    if (time < WireTime{} || time >= sys_days{2100y / January / 1}) return std::nullopt;
    return time;
}

}  // namespace

std::optional<WireTime> ParseEpochTime(std::string_view text) {
    milliseconds::rep count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return IfPlausible(WireTime{milliseconds{count}});
}

std::string FormatEpochTime(WireTime time) { return std::to_string(time.time_since_epoch().count()); }

std::optional<WireTime> ParseIsoTime(std::string_view text) {
    const std::string terminated{text};
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // A mismatch gives a null `end`, which fails this test just as trailing text does.
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    return IfPlausible(WireTime{seconds{timegm(&fields)}});
}

std::string FormatIsoTime(WireTime time) {
    // Rounds down to whole seconds, so 1999 ms is written as second 1.
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(floor<seconds>(time).time_since_epoch().count()));
}

}  // namespace Garvek
