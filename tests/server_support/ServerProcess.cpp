/*
 * Lays out a folder with a link to the project's content and a settings file, then runs the server
 * on it as a child process. Restart reads the port from the first line of output, so a constructed
 * object has a usable port().
 */
#include "server_support/ServerProcess.h"

#include <csignal>
#include <stdexcept>

#include <fmt/format.h>

#include "support/ProcessUsage.h"
#include "support/ProjectFolder.h"

namespace Backend {

ServerProcess::ServerProcess() {
    std::filesystem::create_directory_symlink(Engine::ProjectFolder() / "content", folder_.path() / "content");
    folder_.Write("settings.yaml", fmt::format("SERVER: {}\nGAME_ID: {}\nAPI_KEY: {}\n", url(), gameId, apiKey));
    Restart();
}

void ServerProcess::Kill() {
    process_.value().Signal(SIGKILL);
    // Destroying the ChildProcess waits for the killed server, so it is gone before Restart opens
    // the same database.
    process_.reset();
}

void ServerProcess::Restart() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrix-server");
    // port_ is 0 on the first start; later starts pass the number read from the first greeting.
    process_.emplace(fmt::format("'{}' --settings '{}/settings.yaml' --db '{}' --port {}", program.string(),
                                 folder_.path().string(), databaseFile().string(), port_));
    const std::string greeting = process_->ReadLine();
    if (!greeting.starts_with("Listening")) throw std::runtime_error("the server did not start: " + greeting);
    port_ = std::stoi(greeting.substr(greeting.rfind(':') + 1));
}

std::string ServerProcess::url() const { return fmt::format("http://127.0.0.1:{}/api", port_); }

double ServerProcess::PeakMemoryMegabytes() const { return Engine::ProcessUsage(process_->id()).PeakMegabytes(); }

}  // namespace Backend
