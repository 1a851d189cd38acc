/*
 * Speaks just enough HTTP/1.1 over a blocking socket to send a request and wait for its reply.
 * Receive gathers bytes until ParseIfWhole finds a full head and as much body as Content-Length
 * states. Nothing is carried over between calls, so each reply should be read before the next
 * request is sent.
 */
#include "server_support/HttpConnection.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cctype>

#include <fmt/format.h>

namespace Backend {
namespace {

std::string Target(const Request& request) {
    std::string target = request.path;
    for (char separator = '?'; const auto& [name, value] : request.query) {
        target += separator + name + '=';
        // The byte is unsigned because isalnum must not get a negative value; a space becomes %20
        // and 0xC3 becomes %C3.
        for (const unsigned char c : value) target += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
        separator = '&';
    }
    return target;
}

std::string Header(const std::string& head, const std::string& name) {
    const size_t start = head.find(name + ": ") + name.size() + 2;
    // The last header has no '\r' after it, as the head is cut before the blank line; the count is
    // then huge and substr stops at the end.
    return head.substr(start, head.find('\r', start) - start);
}

std::optional<Reply> ParseIfWhole(const std::string& text) {
    const size_t headSize = text.find("\r\n\r\n");
    if (headSize == text.npos) return std::nullopt;
    const std::string head = text.substr(0, headSize), body = text.substr(headSize + 4);
    if (body.size() < std::stoul(Header(head, "Content-Length"))) return std::nullopt;
    // From "HTTP/1.1 200 OK" stoi gets " 200 OK", skips the space and stops after 200.
    return Reply{HttpStatus{std::stoi(head.substr(head.find(' ')))}, body, Header(head, "Content-Type")};
}

}  // namespace

HttpConnection::HttpConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // A refused connection shows as a broken one on the first call.
    std::ignore = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

HttpConnection::~HttpConnection() { close(socket_); }

void HttpConnection::Send(const Request& request) {
    const auto text = fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nAPI-Key: {}\r\nContent-Length: {}\r\n\r\n{}",
                                  request.method, Target(request), request.apiKey, request.body.size(), request.body);
    // Without MSG_NOSIGNAL, writing to a broken connection would raise SIGPIPE and end the test
    // program.
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<Reply> HttpConnection::Receive() {
    std::string text;
    char buffer[16384];
    for (ssize_t size; (size = recv(socket_, buffer, sizeof buffer, 0)) > 0;) {
        if (auto reply = ParseIfWhole(text.append(buffer, size))) return reply;
    }
    return std::nullopt;
}

std::optional<Reply> HttpConnection::Call(const Request& request) {
    Send(request);
    return Receive();
}

}  // namespace Backend
