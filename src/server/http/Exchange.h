#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace Backend {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    ServerError = 500
};

struct Request {
    std::string method;
    std::string path;
    /// Names and values, decoded.
    std::map<std::string, std::string> query;
    std::string apiKey;
    std::string body;
};

struct Reply {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    /// When set, this file is sent in place of `body`.
    std::filesystem::path file;
};

/// A request and, once it has been handled, its reply.
struct Exchange {
    Request request;
    Reply reply;
};

/// Thrown to turn a request down. The reason goes to the caller, so it never quotes what was sent.
class Rejection : public std::runtime_error {
public:
    Rejection(HttpStatus status, const char* reason) : runtime_error(reason), status(status) {}

    HttpStatus status;
};

inline void Require(bool condition, HttpStatus status, const char* reason) {
    if (!condition) throw Rejection(status, reason);
}

}  // namespace Backend
