#pragma once

#include <filesystem>
#include <string>

/// What the game asks of the system around it.
namespace Engine::Desktop {

void CopyToClipboard(const std::string& text);
/// What the clipboard holds as text; empty when it holds none.
std::string ClipboardText();
/// Opens an http or https address in the browser; anything else is logged.
void OpenAddress(const std::string& address);
/// Copies the text and the link, and says so in a notification.
void Share(const std::string& text, const std::string& link);

/// The folder of the running program, which holds content/ and settings.yaml.
std::filesystem::path ProgramFolder();

}  // namespace Engine::Desktop
