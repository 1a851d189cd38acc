#pragma once

#include <functional>
#include <string>

namespace Engine {

/// What a body that ran in a process of its own came to.
struct OwnProcessEnd {
    std::string report;  ///< what the body returned, or as much as it wrote before it was ended
    int signal = 0;      ///< that ended the process, such as SIGSEGV, or SIGALRM past the limit; 0 where it returned
};

/// Runs `body` in a forked process, so that a crash ends only that, and gives what it returned. `limitSeconds`, where
/// above 0, ends a body that hangs.
OwnProcessEnd InOwnProcess(const std::function<std::string()>& body, unsigned limitSeconds = 0);

}  // namespace Engine
