#pragma once

#include <stdexcept>
#include <string>

#include "support/ChildProcess.h"

namespace Engine {

/// An X server of the test's own, on a free display number.
class VirtualDisplay {
public:
    /// Returns once it takes clients. `options` are further ones for Xvfb.
    explicit VirtualDisplay(const std::string& options = "")
        : server_("Xvfb -displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset " + options + " 2>/dev/null") {
        if (name_ == ":") throw std::runtime_error("Xvfb did not start");
    }

    /// What `DISPLAY` must be.
    const std::string& name() const { return name_; }

    /// Runs xdotool on this display, and returns what it printed.
    std::string Do(const std::string& arguments) const {
        return ChildProcess("env DISPLAY=" + name_ + " timeout 60 xdotool " + arguments).AwaitEnd().output;
    }

    /// Sets the keyboard's layout, such as "ru", for the clients that come and those there are.
    void SetLayout(const std::string& layout) const {
        if (ChildProcess("env DISPLAY=" + name_ + " setxkbmap " + layout).AwaitEnd().exitCode != 0)
            throw std::runtime_error("setxkbmap failed");
    }

private:
    ChildProcess server_;
    std::string name_ = ":" + server_.ReadLine();
};

}  // namespace Engine
