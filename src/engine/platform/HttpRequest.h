#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

/// One request, under way from construction and abandoned on destruction. It never holds up a frame.
class HttpRequest {
public:
    struct Options {
        std::string url;  ///< http or https; anything else fails
        std::vector<std::pair<std::string, std::string>> headers;
        std::optional<std::string> body;  ///< makes it a POST
        int timeoutSeconds = 0;           ///< 0 for none
    };

    /// A longer reply fails.
    static constexpr std::size_t maxReplyBytes = 16 << 20;

    /// Does for every request what can be done without waiting. The platform calls it once a frame.
    static void AdvanceAll();
    static int CountUnderWay();

    explicit HttpRequest(const Options& options);
    ~HttpRequest();

    bool IsDone() const;
    /// `co_await request.Completion();`
    Routine Completion() const;

    /// Empty unless the request failed before a whole reply had come.
    const std::string& error() const;
    int status() const;
    const std::string& body() const;

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer_;
};

/// Percent-encodes a query value.
std::string EscapeQueryValue(std::string_view text);

/// Whether it is an http or https address.
bool IsWebAddress(std::string_view address);

}  // namespace Engine
