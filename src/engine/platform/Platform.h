#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/platform/Culture.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/NotificationSchedule.h"
#include "engine/platform/Store.h"

namespace Engine {

/// The machine that the game runs on: a real window, or a test's stand-in. One exists at a time, and while it does
/// `Input`, `Screen`, `Saved`, `Calendar`, `Desktop` and `Notifier` speak of it.
class Platform {
public:
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Current();

    /// Takes in the frame's input, and advances requests, sounds and notifications.
    void BeginFrame(double realSeconds);
    void ShowDueNotifications();

    /// Whether this frame is to be drawn. Once it has answered yes, a GL context is current for good.
    virtual bool WantsPicture() = 0;
    /// Called when the frame has been drawn.
    virtual void Present() = 0;

    /// In pixels.
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual DateTime Now() const = 0;
    virtual void SetTyping(bool typing) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void OpenBrowser(const std::string& address) = 0;
    virtual void Show(const Notification& notification) = 0;
    virtual void WithdrawNotifications() = 0;

    Store store;
    Culture culture;
    InputQueue input;
    Mixer mixer;
    NotificationSchedule notifications;

protected:
    /// Throws what `Store` throws.
    Platform(const std::filesystem::path& dataFolder, Store::Durability durability, Culture deviceCulture);

    /// Posts to `input` what has happened since the last frame.
    virtual void PollEvents() {}
};

/// Lets content name the components of this folder and of audio/.
void RegisterPlatformComponents();

}  // namespace Engine
