#pragma once

#include <sys/types.h>

namespace Engine {

/// What a running process takes of the machine.
class ProcessUsage {
public:
    explicit ProcessUsage(pid_t process) : process_(process) {}

    /// Resident memory, shared libraries included.
    double Megabytes() const { return ReadMegabytes("VmRSS:"); }
    double PeakMegabytes() const { return ReadMegabytes("VmHWM:"); }
    /// Of all its threads together, since it started.
    double ProcessorSeconds() const;

private:
    double ReadMegabytes(const char* key) const;

    pid_t process_;
};

}  // namespace Engine
