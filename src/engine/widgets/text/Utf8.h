#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t replacement = 0xfffd;

/// Takes the first character off a text that is not empty. A byte that starts none gives `replacement`.
char32_t Pop(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
