#pragma once

#include <filesystem>

namespace Engine {

/// The checkout that the running program was built from.
std::filesystem::path ProjectFolder();

}  // namespace Engine
