/*
 * Runs libmicrohttpd on the caller's thread and gathers complete requests into batches. Inside
 * MHD_run_wait the library calls OnRequest, which stores each request in calls and suspends its
 * connection once the request is whole. Serve then passes all waiting requests to the handler in
 * one go and resumes their connections, whereupon OnRequest is called again and sends the stored
 * replies. As the daemon starts no thread of its own, calls and waiting need no lock.
 */
#include "server/http/HttpServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <microhttpd.h>

namespace Backend {
namespace {

/// Ten times the largest record.
constexpr size_t maxBodySize = 16 * 1024;
constexpr unsigned maxConnections = 10'000;
/// Longer than the game's 30 seconds between polls, so that its connection stays open.
constexpr unsigned idleSeconds = 60;

auto Resolve(const std::string& host, int port) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw std::runtime_error(fmt::format("cannot resolve {}: {}", host, gai_strerror(error)));
    }
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

Request ReadHead(MHD_Connection* connection, const char* method, const char* path) {
    Request request{.method = method, .path = path};
    if (const char* key = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "API-Key")) request.apiKey = key;
    const auto addValue = [](void* target, MHD_ValueKind, const char* name, size_t, const char* value, size_t size) {
        // The first of several values for a name wins, so a=1&a=2 gives 1. A name without an
        // equals sign has a null value and is left out.
        if (value) static_cast<Request*>(target)->query.try_emplace(name, value, size);
        return MHD_YES;
    };
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, addValue, &request);
    return request;
}

MHD_Response* MakeResponse(Reply& reply) {
    if (!reply.file.empty()) {
        if (const int file = open(reply.file.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
            // The offset of the file's end is its size. The response owns the descriptor from here
            // on and closes it when it is destroyed.
            return MHD_create_response_from_fd64(lseek(file, 0, SEEK_END), file);
        }
        // This changes the caller's reply, so that Send picks up the new status and the default
        // content type.
        reply = {HttpStatus::NotFound, "the file is missing"};
    }
    // Copied, because the reply to an overlong body is a local of OnRequest and is gone once that
    // returns.
    return MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
}

MHD_Result Send(MHD_Connection* connection, Reply& reply) {
    MHD_Response* response = MakeResponse(reply);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Drops only this function's hold: a queued response lives on until the library is done with
    // it.
    MHD_destroy_response(response);
    return result;
}

}  // namespace

struct HttpServer::Daemon {
    struct Call {
        Exchange exchange;
        bool answered = false;
    };

    BatchHandler handler;
    // One entry per request under way. OnRequestEnd removes it, so that the next request on a
    // kept-open connection starts afresh.
    std::unordered_map<MHD_Connection*, Call> calls;
    /// Suspended, with a whole request each, until their batch has been handled.
    std::vector<MHD_Connection*> waiting;
    // Declared last to be destroyed first: stopping the daemon may still call OnRequestEnd, which
    // needs calls.
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> handle{nullptr, MHD_stop_daemon};

    /// Called for a request's head, for each piece of its body, at its end, and again once its connection is resumed.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* data, size_t* size, void**) {
        auto& daemon = *static_cast<Daemon*>(self);
        const auto [entry, isNew] = daemon.calls.try_emplace(connection);
        Call& call = entry->second;
        if (call.answered) return Send(connection, call.exchange.reply);
        if (isNew) {
            call.exchange.request = ReadHead(connection, method, path);
        } else if (*size > 0) {
            std::string& body = call.exchange.request.body;
            // Once the limit is passed, further pieces are dropped but still marked as consumed.
            // The piece that went over stays, as the size is how the end of the request tells
            // 16385 bytes from an allowed 16384.
            if (body.size() <= maxBodySize) body.append(data, *size);
            *size = 0;
        } else if (call.exchange.request.body.size() > maxBodySize) {
            Reply reply{HttpStatus::BadRequest, "the body is too long"};
            return Send(connection, reply);
        } else {
            MHD_suspend_connection(connection);
            daemon.waiting.push_back(connection);
        }
        return MHD_YES;
    }

    static void OnRequestEnd(void* self, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
        static_cast<Daemon*>(self)->calls.erase(connection);
    }

    void AnswerWaiting() {
        std::vector<Exchange*> batch;
        // The pointers stay valid while the handler runs, since calls gains and loses no entries
        // until the library runs again.
        for (MHD_Connection* connection : waiting) batch.push_back(&calls.at(connection).exchange);
        handler(batch);
        for (MHD_Connection* connection : waiting) {
            calls.at(connection).answered = true;
            MHD_resume_connection(connection);
        }
        waiting.clear();
    }
};

// The library keeps the Daemon's address for its callbacks, so the Daemon is put on the heap
// before the library starts.
HttpServer::HttpServer(const std::string& host, int port, BatchHandler handler)
    : daemon_(std::make_unique<Daemon>(Daemon{std::move(handler)})) {
    const auto address = Resolve(host, port);
    // The library's own log stays off: it quotes addresses, and those carry the players' credentials.
    const unsigned flags =
        MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | (address->ai_family == AF_INET6 ? MHD_USE_IPv6 : 0);
    daemon_->handle.reset(MHD_start_daemon(flags, port, nullptr, nullptr, Daemon::OnRequest, daemon_.get(),  //
                                           MHD_OPTION_SOCK_ADDR, address->ai_addr,                           //
                                           MHD_OPTION_NOTIFY_COMPLETED, Daemon::OnRequestEnd, daemon_.get(),
                                           MHD_OPTION_CONNECTION_LIMIT, maxConnections,  //
                                           MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds, MHD_OPTION_END));
    if (!daemon_->handle) {
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}: {}", host, port, std::strerror(errno)));
    }
}

HttpServer::~HttpServer() = default;

// Asks the daemon, because the port given to the constructor may have been 0.
int HttpServer::port() const { return MHD_get_daemon_info(daemon_->handle.get(), MHD_DAEMON_INFO_BIND_PORT)->port; }

void HttpServer::Serve(std::chrono::milliseconds patience) {
    MHD_run_wait(daemon_->handle.get(), static_cast<int32_t>(patience.count()));
    if (!daemon_->waiting.empty()) daemon_->AnswerWaiting();
}

}  // namespace Backend
