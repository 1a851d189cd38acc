#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The engine's text helpers: plain ASCII ones for names, keys and replies, UTF-8, UTF-16 for ICU, and characters as
/// the player sees them.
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

namespace Engine::Utf8 {

inline constexpr char32_t replacement = 0xfffd;

/// Takes the first character off a text that is not empty. Where the bytes are no character, the longest start of
/// one that they hold, or else one byte, goes as one `replacement`, as ICU and the web's decoders take them.
char32_t Pop(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The text decoded as `Pop` does, less its controls, as `Characters::IsControl` has them.
std::string WithoutControls(std::string_view text);

}  // namespace Engine::Utf8

namespace Engine::Utf16 {

/// Code points in UTF-16, as ICU reads them, with where each stands in the other form.
struct Text {
    explicit Text(std::u32string_view characters);

    std::u16string units;
    std::vector<int> unitOf;       ///< by code point, and one past the last
    std::vector<int> characterOf;  ///< by unit, and one past the last
};

}  // namespace Engine::Utf16

/// Characters as the player sees them: a letter with its marks, or an emoji with its modifiers and joined parts,
/// whatever the number of code points that make one up. Texts are UTF-8 unless they are code points. Main thread
/// only.
namespace Engine::Characters {

/// C0, DEL and C1, line breaks and tabs among them: what the text fields and the notifier leave out, and what labels
/// draw as nothing that takes no room. Each is a character of its own, so a mark after one stands alone.
constexpr bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); }

/// Where each character starts, in code points, and then the end: {0, ..., text.size()}.
std::vector<int> Starts(std::u32string_view text);

/// In UTF-16 units, the count by which stores and backends commonly bound a text.
std::size_t Utf16Length(std::string_view text);

/// The longest start of the text that ends between two characters and takes at most that many UTF-16 units.
std::string_view FittingStart(std::string_view text, std::size_t units);

}  // namespace Engine::Characters
