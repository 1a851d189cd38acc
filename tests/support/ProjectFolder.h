#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The checkout that the running program was built from.
std::filesystem::path ProjectFolder();

/// The text of a shipped content file, by its path below content/; empty when there is none.
std::string ShippedContent(const std::string& path);

/// The index from 0 of the one line of the shipped file that reads `line`, as written or else without its indent;
/// throws where not one line does.
std::ptrdiff_t IndexOfShippedLine(const std::string& path, std::string_view line);
/// The shipped file with that line taken out or, where `becomes` is given, reading so after its indent, as an author
/// might get it wrong.
std::string ShippedWithLine(const std::string& path, std::string_view line, std::string_view becomes = {});

}  // namespace Engine
