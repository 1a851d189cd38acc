#pragma once

#include <optional>
#include <string>

#include "server/http/Exchange.h"

namespace Backend {

/// One keep-alive connection to a server on loopback, light enough to put it under load.
class HttpConnection {
public:
    explicit HttpConnection(int port);
    HttpConnection(const HttpConnection&) = delete;
    ~HttpConnection();

    void Send(const Request& request);
    /// Waits for the reply; gives nothing when the connection breaks.
    std::optional<Reply> Receive();
    std::optional<Reply> Call(const Request& request);

    int socket() const { return socket_; }

private:
    int socket_;
};

}  // namespace Backend
