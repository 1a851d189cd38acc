#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Garvek {

/// A point in calendar time, at the precision at which times travel.
using WireTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Reads decimal milliseconds since 1970. Like `ParseIsoTime`, it takes no time outside 1970..2099, so that sums and
/// differences of results fit any clock.
std::optional<WireTime> ParseEpochTime(std::string_view text);
std::string FormatEpochTime(WireTime time);

/// Reads "2030-01-31T18:00:00Z".
std::optional<WireTime> ParseIsoTime(std::string_view text);
std::string FormatIsoTime(WireTime time);

}  // namespace Garvek
