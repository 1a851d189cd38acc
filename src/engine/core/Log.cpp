/*
 * Sends each message to a redirection if one is set, and otherwise to a coloured logger on
 * standard error. The `Once` variants first drop texts that were already said.
 */
#include "engine/core/Log.h"

#include "engine/core/RunState.h"

#include <set>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

std::function<void(Level, std::string_view)> redirection;

void Write(Level level, spdlog::level::level_enum terminalLevel, std::string_view text) {
    if (redirection) return redirection(level, text);
    // Created at the first message that is not redirected. This kind of sink takes no lock.
    static spdlog::logger terminal("kestrix", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    terminal.log(terminalLevel, spdlog::string_view_t(text.data(), text.size()));
}

bool FirstTime(std::string_view text) {
    static RunState<std::set<std::string, std::less<>>> said;
    // The whole text is the key, and warnings and errors share the set: a text already given by
    // `WarningOnce` is not repeated by `ErrorOnce`.
    return said->emplace(text).second;
}

}  // namespace

void Info(std::string_view text) { Write(Level::Info, spdlog::level::info, text); }
void Warning(std::string_view text) { Write(Level::Warning, spdlog::level::warn, text); }
void Error(std::string_view text) { Write(Level::Error, spdlog::level::err, text); }

void WarningOnce(std::string_view text) {
    if (FirstTime(text)) Warning(text);
}
void ErrorOnce(std::string_view text) {
    if (FirstTime(text)) Error(text);
}

// An empty function brings the terminal back.
void Redirect(std::function<void(Level, std::string_view)> sink) { redirection = std::move(sink); }

}  // namespace Engine::Log
