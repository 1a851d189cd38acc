/*
 * Runs a shell command with its output on a pipe and sees that it is waited for once, by AwaitEnd
 * or else by the destructor. A process_ of 0 marks that as done and turns later signals into
 * no-ops.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace Engine {

ChildProcess::ChildProcess(const std::string& command) {
    // With exec the program replaces the shell, so process_ is its own id and signals reach it
    // directly.
    const std::string script = "exec " + command;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot run " + command);
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(127);
    }
    // While this copy of the write end stayed open, reading would never meet the end of the
    // output.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    if (process_ != 0) AwaitEnd();
    std::fclose(output_);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (process_ != 0) kill(process_, signal);
}

ChildProcess::Outcome ChildProcess::AwaitEnd() {
    std::string output;
    // Reading comes before waiting, since a child blocked on a full pipe would never end.
    for (int letter; (letter = std::fgetc(output_)) != EOF;) output += static_cast<char>(letter);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

}  // namespace Engine
