#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

class Platform;

/// One run of the game: the world and its frame loop, on a platform that outlives it. One exists at a time.
class Application {
public:
    struct Options {
        std::vector<std::filesystem::path> contentFolders;
        std::uint64_t seed = 0;
    };

    Application(Platform& platform, const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame, `realSeconds` after the last. It draws when the platform `WantsPicture`.
    void RunFrame(double realSeconds);

private:
    struct Systems;

    void Draw();

    Platform& platform_;
    std::unique_ptr<Systems> systems_;
};

}  // namespace Engine
