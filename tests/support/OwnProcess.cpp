/*
 * Forks, runs the body in the child and brings its text back through a pipe. The parent closes its
 * write end, reads to the end and only then waits, so a report larger than the pipe holds cannot
 * block both.
 */
#include "support/OwnProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>

namespace Engine {

OwnProcessEnd InOwnProcess(const std::function<std::string()>& body, unsigned limitSeconds) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    // What is buffered would be written twice, by both processes.
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        close(ends[0]);
        // The default action of SIGALRM ends the process, and the alarm needs no help from a
        // hanging body.
        if (limitSeconds > 0) alarm(limitSeconds);
        const std::string report = body();
        const bool sent = write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // _exit skips the exit handlers and stream flushes inherited from the parent.
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    OwnProcessEnd end;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) end.report.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace Engine
