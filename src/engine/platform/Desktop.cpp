/*
 * Hands clipboard and browser requests to the current Platform. Share goes through the clipboard
 * call and then tells the player in a notification what to do with the text.
 */
#include "engine/platform/Desktop.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Platform.h"

namespace Engine::Desktop {

void CopyToClipboard(const std::string& text) { Platform::Current().SetClipboard(text); }

std::string ClipboardText() { return Platform::Current().ClipboardText(); }

void OpenAddress(const std::string& address) {
    if (IsWebAddress(address))
        Platform::Current().OpenBrowser(address);
    else
        Log::Warning("Not opened, because it is no http or https address: " + address);
}

void Share(const std::string& text, const std::string& link) {
    CopyToClipboard(link.empty() ? text : text + " " + link);
    Notifier::Send({.title = text, .text = "Copied to the clipboard. Paste it anywhere to share it."});
}

// On Linux this link names the running executable, so the result does not depend on the working
// directory; read_symlink throws if it fails.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Engine::Desktop
