#pragma once

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Sends the log to `sink` in place of the terminal; an empty function restores the terminal.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace Engine::Log
