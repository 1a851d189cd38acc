#pragma once

#include <algorithm>
#include <string_view>

namespace Garvek {

/// Whether a text has the form of every id that the backend makes, for a challenge or a player: 32 lower-case
/// hexadecimal digits.
inline bool IsBackendId(std::string_view text) {
    constexpr size_t idSize = 32;
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == idSize && std::ranges::all_of(text, isHexDigit);
}

}  // namespace Garvek
