#include "server_support/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Backend {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string ReadLine(int file) {
    std::string line;
    for (char c; read(file, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

ServerProcess::ServerProcess() {
    std::string pattern = fs::temp_directory_path() / "kestrix-server-XXXXXX";
    folder_ = mkdtemp(pattern.data());
    fs::create_directory_symlink(ProgramFolder() / "content", folder_ / "content");
    std::ofstream(folder_ / "settings.yaml")
        << fmt::format("SERVER: {}\nGAME_ID: {}\nAPI_KEY: {}\n", url(), gameId, apiKey);
    Restart();
}

ServerProcess::~ServerProcess() {
    Kill();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void ServerProcess::Kill() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = 0;
}

void ServerProcess::Restart() {
    const std::string program = ProgramFolder() / "kestrix-server", settings = folder_ / "settings.yaml",
                      database = databaseFile(), port = std::to_string(port_);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    process_ = fork();
    if (process_ == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--settings", settings.c_str(), "--db", database.c_str(), "--port",
              port.c_str(), nullptr);
        _exit(1);
    }
    close(output[1]);
    const std::string greeting = ReadLine(output[0]);
    close(output[0]);
    if (greeting.empty()) throw std::runtime_error("kestrix-server did not start");
    port_ = std::stoi(greeting.substr(greeting.rfind(':') + 1));
}

std::string ServerProcess::url() const { return fmt::format("http://127.0.0.1:{}/api", port_); }

double ServerProcess::PeakMemoryMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace Backend
