#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "server/http/Exchange.h"

namespace Backend {

/// Serves any number of keep-alive connections from the thread that calls `Serve`.
class HttpServer {
public:
    /// Fills in the replies to all requests that arrived together. None is sent before it returns.
    using BatchHandler = std::function<void(std::span<Exchange* const>)>;

    /// Listens at once, on a free port if `port` is 0. Throws when it cannot.
    HttpServer(const std::string& host, int port, BatchHandler handler);
    ~HttpServer();

    int port() const;
    /// Waits up to `patience` for traffic and handles what has come.
    void Serve(std::chrono::milliseconds patience);

private:
    struct Daemon;
    std::unique_ptr<Daemon> daemon_;
};

}  // namespace Backend
