#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Creates or replaces a file below the folder.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path_;
};

}  // namespace Engine
