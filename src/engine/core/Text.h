#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Only ASCII letters change.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The whole text, blanks around it aside, as a decimal number that fits an `int`.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Engine
