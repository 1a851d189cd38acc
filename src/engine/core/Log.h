#pragma once

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// The same, but a text said before in this run is not said again: such as a fault of content that each copy of a
/// template, or each use of a database, meets anew.
void WarningOnce(std::string_view text);
void ErrorOnce(std::string_view text);

/// Sends the log to `sink` in place of the terminal; an empty function restores the terminal.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace Engine::Log
