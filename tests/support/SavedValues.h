#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

/// Every key of save.db in the folder, read from the disk as another program would, with its value and the value's
/// type ("int 5", "float 0.5", "text Ann").
std::map<std::string, std::string> SavedValues(const std::filesystem::path& folder);

}  // namespace Engine
