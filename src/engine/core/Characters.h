#pragma once

#include <cstddef>
#include <string_view>

/// Characters as the player sees them: a letter with its marks, or an emoji with its modifiers and joined parts,
/// whatever the number of code points that make one up. Texts are UTF-8.
namespace Engine::Characters {

/// In UTF-16 units, the count by which stores and backends commonly bound a text.
std::size_t Utf16Length(std::string_view text);

/// The longest start of the text that ends between two characters and takes at most that many UTF-16 units.
std::string_view FittingStart(std::string_view text, std::size_t units);

}  // namespace Engine::Characters
