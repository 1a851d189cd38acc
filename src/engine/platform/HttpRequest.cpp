#include "engine/platform/HttpRequest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Owned.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr long maxRedirects = 5;

using Clock = std::chrono::steady_clock;

/// A request moves only between frames, so a stalled frame is not held against the server beyond this.
constexpr Clock::duration longestCountedFrame = std::chrono::milliseconds(250);

/// Shared by all requests, so that they reuse connections.
CURLM* Connections() {
    static const Owned<CURLM, curl_multi_cleanup> connections(curl_multi_init());
    return connections.get();
}

/// A backend on this machine cannot be reached through a proxy.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

struct HttpRequest::Transfer {
    ~Transfer() { Leave(); }

    void Start(const Options& options) {
        easy.reset(curl_easy_init());
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_URL, options.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Otherwise giving up on a request waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A redirect would hand the headers, and any key among them, to another host.
        Set(CURLOPT_FOLLOWLOCATION, long{options.headers.empty() && !options.body});
        Set(CURLOPT_MAXREDIRS, maxRedirects);
        SetHeaders(options);
        if (options.body) {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, options.body->data());
        }
        curl_multi_add_handle(Connections(), easy.get());
        if (options.timeoutSeconds > 0) timeLeft = std::chrono::seconds(options.timeoutSeconds);
        underWay.push_back(this);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetHeaders(const Options& options) {
        // A name without a value keeps curl from adding that header by itself.
        std::vector<std::string> lines{"Accept:", "Expect:"};
        for (const auto& [name, value] : options.headers) {
            std::erase(lines, name + ":");
            lines.push_back(fmt::format("{}: {}", name, value));
        }
        for (const std::string& line : lines) headers.reset(curl_slist_append(headers.release(), line.c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& received = static_cast<Transfer*>(self)->body;
        if (received.size() + count > maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        received.append(bytes, count);
        return count;
    }

    void CountTime(Clock::time_point now) {
        timeLeft -= std::min(now - std::exchange(countedUntil, now), longestCountedFrame);
        if (timeLeft <= Clock::duration::zero()) Finish(CURLE_OPERATION_TIMEDOUT);
    }

    void Finish(CURLcode result) {
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        } else {
            error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            body.clear();
        }
        Leave();
    }

    void Leave() {
        if (!easy) return;
        curl_multi_remove_handle(Connections(), easy.get());
        easy.reset();
        std::erase(underWay, this);
    }

    static inline std::vector<Transfer*> underWay;

    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy;  ///< null once the request is done
    std::string body, error;
    long status = 0;
    Clock::duration timeLeft = Clock::duration::max();
    Clock::time_point countedUntil = Clock::now();
};

void HttpRequest::AdvanceAll() {
    if (Transfer::underWay.empty()) return;
    int remaining = 0;
    curl_multi_perform(Connections(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(Connections(), &remaining)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
    // Backwards, since one that runs out leaves the list.
    for (auto i = Transfer::underWay.size(); i-- > 0;) Transfer::underWay[i]->CountTime(Clock::now());
}

int HttpRequest::CountUnderWay() { return static_cast<int>(Transfer::underWay.size()); }

HttpRequest::HttpRequest(const Options& options) : transfer_(std::make_unique<Transfer>()) {
    if (!IsWebAddress(options.url)) {
        transfer_->error = "Not an http or https address";
        return;
    }
    transfer_->Start(options);
    // Sets out now, since this frame may be the last of its scene. Whatever comes of it is seen in the next.
    int remaining = 0;
    curl_multi_perform(Connections(), &remaining);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const { return !transfer_->easy; }

Routine HttpRequest::Completion() const {
    while (!IsDone()) co_await NextFrame();
}

const std::string& HttpRequest::error() const { return transfer_->error; }
int HttpRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& HttpRequest::body() const { return transfer_->body; }

std::string EscapeQueryValue(std::string_view text) {
    if (text.empty()) return "";  // to curl, a length of 0 means "look for the terminator"
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped.get();
}

bool IsWebAddress(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || address.ends_with("://")) return false;
    const std::string scheme = ToLower(address.substr(0, schemeEnd));
    return (scheme == "http" || scheme == "https") &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace Engine
