/*
 * Reads the settings from a YAML file and expects the content folder beside it.
 */
#include "server/ServerSettings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Backend {

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
    const YAML::Node root = YAML::LoadFile(file);
    const auto text = [&](const char* key) {
        // Scalar() is empty for a list or a map, so these count as missing too.
        if (root[key] && !root[key].Scalar().empty()) return root[key].Scalar();
        throw std::runtime_error(fmt::format("{}: {} is missing", file.string(), key));
    };
    return {text("SERVER"), text("GAME_ID"), text("API_KEY"), file.parent_path() / "content"};
}

}  // namespace Backend
