/*
 * Parses the command line, then serves requests until SIGINT or SIGTERM arrives. Run builds the
 * server before the Api, since the port that the server really got goes into the URL that the Api
 * may hand out. A std::exception that escapes Run is printed and ends the process with code 1,
 * while bad arguments give 2.
 */
#include <sys/stat.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "server/Api.h"
#include "server/http/HttpServer.h"
#include "server/storage/Database.h"

namespace {

using namespace Backend;
using namespace std::chrono;

struct Options {
    std::string settings;
    std::string database;
    std::string host;
    std::uint16_t port = 0;
};

volatile std::sig_atomic_t stopRequested = 0;

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    std::map<std::string_view, std::string> values{
        {"--settings", ""}, {"--db", ""}, {"--port", ""}, {"--host", "127.0.0.1"}};
    // Takes pairs of name and value until it meets an unknown name or a lone last argument.
    // Whatever is left over makes the options invalid.
    for (; arguments.size() >= 2 && values.contains(arguments[0]); arguments = arguments.subspan(2)) {
        values[arguments[0]] = arguments[1];
    }
    Options options{values["--settings"], values["--db"], values["--host"]};
    const std::string_view port = values["--port"];
    // The range is that of uint16_t: 65536 is an error, while 0 passes and lets the system pick a
    // port.
    const auto [end, error] = std::from_chars(port.begin(), port.end(), options.port);
    if (error != std::errc{} || end != port.end()) return std::nullopt;
    if (!arguments.empty() || options.settings.empty() || options.database.empty()) return std::nullopt;
    return options;
}

void Run(const Options& options) {
    ServerSettings settings = ServerSettings::Load(options.settings);
    Database database(options.database);
    // Empty until the port is known. The handler below uses it only during Serve, which is first
    // called after it has been filled. Declared before the server, it also outlives it.
    std::optional<Api> api;
    HttpServer server(options.host, options.port,
                      [&](auto batch) { api->Handle(batch, floor<milliseconds>(system_clock::now())); });

    const bool isIpv6 = options.host.find(':') != std::string::npos;
    const auto ownUrl =
        fmt::format("http://{}:{}/api", isIpv6 ? '[' + options.host + ']' : options.host, server.port());
    // Without a TLS proxy in front, players reach the server where it listens, whatever port the settings name.
    if (!settings.publicUrl.starts_with("https://")) settings.publicUrl = ownUrl;
    api.emplace(settings, database);

    // Whoever starts the server waits for this line.
    fmt::print("Listening on {}\n", ownUrl);
    std::fflush(stdout);
    while (!stopRequested) server.Serve(200ms);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "Usage: kestrix-server --settings FILE --db FILE --port N [--host ADDRESS]\n");
        return 2;
    }
    // Set before the database is opened, so that files the process creates are open to their owner
    // alone.
    umask(S_IRWXG | S_IRWXO);
    // Writing to a connection that the client has closed could otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    try {
        Run(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrix-server: {}\n", error.what());
        return 1;
    }
}
