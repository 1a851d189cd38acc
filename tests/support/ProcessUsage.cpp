/*
 * Asks the Linux kernel about another process by its id, through its CPU clock and its status file
 * under /proc.
 */
#include "support/ProcessUsage.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

double ProcessUsage::ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the process has ended");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ProcessUsage::ReadMegabytes(const char* key) const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    // Skips word by word to the key, whose number follows: "VmRSS: 2048 kB" gives 2.0. A missing
    // key or file fails the stream, and so the read below throws.
    for (std::string word; status >> word && word != key;) continue;
    double kilobytes = 0;
    if (!(status >> kilobytes)) throw std::runtime_error("the process has ended");
    return kilobytes / 1024;
}

}  // namespace Engine
