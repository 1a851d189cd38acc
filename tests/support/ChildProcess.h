#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace Engine {

/// A program that a test runs beside itself. It is ended with this object, or with the test's process.
class ChildProcess {
public:
    /// As the shell reads it. Its output and its errors come through one pipe.
    explicit ChildProcess(const std::string& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the next line and returns it without its ending.
    std::string ReadLine();
    void Signal(int signal) const;
    pid_t id() const { return process_; }

    struct Outcome {
        int exitCode = 0;  ///< 128 plus the signal, if one ended it
        std::string output;
    };
    Outcome AwaitEnd();

private:
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace Engine
