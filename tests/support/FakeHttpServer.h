#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// A real HTTP server on a free loopback port, which notes every request and answers as the test says.
class FakeHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< path and query
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;  ///< on the wall clock; it holds up neither other requests nor the destructor
        std::map<std::string, std::string> headers;
    };
    /// Runs on a thread of the server, for one request at a time.
    using Script = std::function<Reply(const Request&)>;

    /// With no script, every reply is an empty 200.
    explicit FakeHttpServer(Script script = {});
    ~FakeHttpServer();

    /// "http://127.0.0.1:port", followed by `target`.
    std::string Url(const std::string& target = "") const;
    void SetScript(Script script);
    std::vector<Request> requests() const;

private:
    void Accept();
    void Serve(int connection);
    Reply Answer(const Request& request);

    int listener_ = -1, port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    Script script_;
    std::vector<Request> requests_;
    std::vector<std::pair<int, std::thread>> connections_;
    std::thread acceptor_;
};

}  // namespace Engine
