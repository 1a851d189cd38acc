#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace Backend {

/// The real kestrix-server on a free port, with its settings and database in a folder of its own.
class ServerProcess {
public:
    static constexpr const char* gameId = "11111111-2222-4333-8444-555555555555";
    static constexpr const char* apiKey = "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee";

    /// Returns once the server listens.
    ServerProcess();

    /// Ends the server as a power cut would, with no chance to tidy up.
    void Kill();
    /// Starts the killed server again, on the same database and port.
    void Restart();

    int port() const { return port_; }
    /// What the game's SERVER setting must be.
    std::string url() const;
    std::filesystem::path databaseFile() const { return folder_.path() / "backend.db"; }
    double PeakMemoryMegabytes() const;

private:
    Engine::TempFolder folder_;
    std::optional<Engine::ChildProcess> process_;
    int port_ = 0;
};

}  // namespace Backend
