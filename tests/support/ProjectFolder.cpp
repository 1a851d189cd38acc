/*
 * Locates the checkout through the content folder beside the program, and gives shipped files as
 * text, whole or with one line changed. Edits are made in memory only, and a line that is not
 * found exactly once throws, so no wrong line is altered.
 */
#include "support/ProjectFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Text.h"
#include "engine/platform/Desktop.h"

namespace Engine {

std::filesystem::path ProjectFolder() {
    // canonical follows links, so a linked content folder leads to the parent of its target.
    return std::filesystem::canonical(Desktop::ProgramFolder() / "content").parent_path();
}

std::string ShippedContent(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(ProjectFolder() / "content" / path).rdbuf();
    return text.str();
}

std::ptrdiff_t IndexOfShippedLine(const std::string& path, std::string_view line) {
    const std::vector<std::string> lines = Split(ShippedContent(path), '\n');
    using Reading = std::string_view (*)(std::string_view);
    // The exact reading goes first: if "a: 1" stands once at the margin and once indented, the one
    // at the margin is found.
    for (const Reading written : {Reading{[](std::string_view text) { return text; }}, Reading{Trim}})
        if (std::ranges::count(lines, line, written) == 1)
            return std::ranges::find(lines, line, written) - lines.begin();
    throw std::runtime_error(fmt::format("{} has not one line {}", path, line));
}

std::string ShippedWithLine(const std::string& path, std::string_view line, std::string_view becomes) {
    std::vector<std::string> lines = Split(ShippedContent(path), '\n');
    const auto found = lines.begin() + IndexOfShippedLine(path, line);
    // The old indent is kept: "  a: 1" with "a: x" becomes "  a: x".
    if (becomes.empty())
        lines.erase(found);
    else
        *found = found->substr(0, found->find_first_not_of(' ')) + std::string(becomes);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace Engine
