/*
 * Forwards each calendar call to the current Platform, whose clock gives the time and whose
 * culture does the rest; both are looked up at every call.
 */
#include "engine/platform/Calendar.h"

#include "engine/platform/Platform.h"

namespace Engine::Calendar {
namespace {

// Not const, because StartOfDay, the two formatters and Parse are non-const.
Culture& DeviceCulture() { return Platform::Current().culture; }

}  // namespace

DateTime Now() { return Platform::Current().Now(); }
DateTime StartOfDay(DateTime moment, int daysAhead) { return DeviceCulture().StartOfDay(moment, daysAhead); }
std::string FormatGeneral(DateTime moment) { return DeviceCulture().FormatGeneral(moment); }
std::string FormatShortUs(DateTime moment) { return DeviceCulture().FormatShortUs(moment); }
std::optional<DateTime> Parse(std::string_view text) { return DeviceCulture().Parse(text); }
std::string RegionCode() { return DeviceCulture().RegionCode(); }

}  // namespace Engine::Calendar
