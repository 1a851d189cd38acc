#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The checkout that the running program was built from.
std::filesystem::path ProjectFolder();

/// The text of a shipped content file, by its path below content/; empty when there is none.
std::string ShippedContent(const std::string& path);

}  // namespace Engine
