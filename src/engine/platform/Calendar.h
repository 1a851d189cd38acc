#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A moment, whatever the time zone.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's clock, time zone and culture.
namespace Calendar {

DateTime Now();
/// 00:00:00 local time, `daysAhead` days after the day of `moment`.
DateTime StartOfDay(DateTime moment, int daysAhead = 0);

/// Local date and time with seconds, in the device's culture. `Parse` reads it back.
std::string FormatGeneral(DateTime moment);
/// Local time as in "3/7/2026 4:05 PM", in every culture.
std::string FormatShortUs(DateTime moment);
/// Reads ISO 8601, or a date and time in the device's culture.
std::optional<DateTime> Parse(std::string_view text);

/// The three-letter code of the device's region; empty when it has none.
std::string RegionCode();

}  // namespace Calendar
}  // namespace Engine
