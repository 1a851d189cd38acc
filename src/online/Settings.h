#pragma once

#include <filesystem>
#include <string>

namespace Garvek {

/// The configuration of this build, from settings.yaml.
struct Settings {
    /// The backend's base address. While it is empty every request fails, as it does without a network.
    std::string SERVER;
    std::string GAME_ID;
    std::string API_KEY;
    std::string WEB_PAGE;
    std::string FIRST_SCENE;

    /// Empty until the program, or a test, assigns to it.
    static Settings& Current();
    /// Throws `std::runtime_error` when a value is missing, or when `SERVER` would carry credentials in the clear.
    static Settings Load(const std::filesystem::path& file);
};

}  // namespace Garvek
