#pragma once

#include <filesystem>
#include <string>

namespace Backend {

/// What the backend takes from the settings file that it shares with the game.
struct ServerSettings {
    /// The address under which players reach the API.
    std::string publicUrl;
    std::string gameId;
    std::string apiKey;
    std::filesystem::path contentFolder;

    /// Throws when the file is unreadable or lacks a value.
    static ServerSettings Load(const std::filesystem::path& file);
};

}  // namespace Backend
