/*
 * Accepts loopback connections on one thread and serves each on another, which reads a single
 * request, records it, asks the script for a reply and sends that after its delay. mutex_ guards
 * the script, the recorded requests and the stop flag. connections_ has no lock: only the acceptor
 * touches it until the destructor has joined that thread. Sockets stay open until the destructor,
 * so a client finds the end of a reply by its Content-Length.
 */
#include "support/FakeHttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

bool ReceiveMore(int connection, std::string& received) {
    char bytes[4096];
    const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
    if (count > 0) received.append(bytes, count);
    // A closed connection (0) and an error (-1) both count as no more.
    return count > 0;
}

FakeHttpServer::Request ParseHead(const std::string& head) {
    FakeHttpServer::Request request;
    std::istringstream lines(head);
    std::string line;
    // "GET /a?b=1 HTTP/1.1" gives the method and the target; getline then discards the rest of the
    // line.
    std::getline(lines >> request.method >> request.target, line);
    while (std::getline(lines, line))
        if (const std::size_t colon = line.find(':'); colon != std::string::npos)
            request.headers[line.substr(0, colon)] = Trim(line.substr(colon + 1));
    return request;
}

std::optional<FakeHttpServer::Request> Receive(int connection) {
    constexpr std::string_view blankLine = "\r\n\r\n";
    std::string received;
    while (!Contains(received, blankLine))
        if (!ReceiveMore(connection, received)) return std::nullopt;
    const std::size_t headSize = received.find(blankLine);
    FakeHttpServer::Request request = ParseHead(received.substr(0, headSize));
    // The last read may have brought the start of the body along with the head. With a
    // Content-Length of 10 and 4 bytes here, the loop below reads on for the other 6.
    request.body = received.substr(headSize + blankLine.size());
    const auto length = request.headers.find("Content-Length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second))
        if (!ReceiveMore(connection, request.body)) return std::nullopt;
    return request;
}

void Send(int connection, const FakeHttpServer::Reply& reply) {
    std::string text = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\n", reply.status);
    for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
    text += fmt::format("Content-Length: {}\r\n\r\n{}", reply.body.size(), reply.body);
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

FakeHttpServer::FakeHttpServer(Script script)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), script_(std::move(script)) {
    // The port is left at 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, general, size) != 0 || listen(listener_, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on loopback");
    getsockname(listener_, general, &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&FakeHttpServer::Accept, this);
}

FakeHttpServer::~FakeHttpServer() {
    // Shutting the listener down makes the blocked accept4 fail, which ends the acceptor's loop.
    // It is closed only after the join, so its number cannot be reused while that thread still
    // needs it.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a thread about to wait in Answer cannot miss the
        // notification.
        stopping_ = true;
    }
    stopped_.notify_all();
    for (auto& [connection, thread] : connections_) {
        // Wakes a thread still waiting in recv for a client that sent nothing; the join would
        // otherwise hang.
        shutdown(connection, SHUT_RDWR);
        thread.join();
        close(connection);
    }
}

std::string FakeHttpServer::Url(const std::string& target) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, target);
}

void FakeHttpServer::SetScript(Script script) {
    const std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void FakeHttpServer::Accept() {
    for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        connections_.emplace_back(connection, std::thread(&FakeHttpServer::Serve, this, connection));
}

void FakeHttpServer::Serve(int connection) {
    if (const auto request = Receive(connection)) Send(connection, Answer(*request));
}

FakeHttpServer::Reply FakeHttpServer::Answer(const Request& request) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    // The script runs with the mutex held, so it must not call SetScript or requests(), which lock
    // it too.
    const Reply reply = script_ ? script_(request) : Reply{};
    // Waiting releases the mutex, so other requests go on meanwhile; stopping_ cuts the delay
    // short.
    stopped_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stopping_; });
    return reply;
}

}  // namespace Engine
