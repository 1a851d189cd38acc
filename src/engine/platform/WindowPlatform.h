#pragma once

#include <chrono>
#include <memory>

#include "engine/audio/SoundDevice.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/NotificationService.h"
#include "engine/platform/Platform.h"

namespace Engine {

/// The player's desktop: a resizable window, the sound device, the clipboard, the browser and notifications.
class WindowPlatform final : public Platform {
public:
    struct Options {
        std::string title;
        std::filesystem::path iconFile;  ///< an SVG
        std::filesystem::path dataFolder;
    };

    /// Where the system keeps that program's data for this user.
    static std::filesystem::path DataFolderOf(const std::string& organisation, const std::string& program);

    /// Throws `std::runtime_error`, with a line for the player, when the store or the window cannot be opened.
    explicit WindowPlatform(const Options& options);

    /// Whether the player has closed the window, or the system has asked the program to end.
    bool quitRequested() const { return quitRequested_; }
    /// Sleeps until the display can show another frame, and returns the seconds since the last call.
    double AwaitNextFrame();

    bool WantsPicture() override;
    void Present() override;

    glm::ivec2 ScreenSize() const override { return screenSize_; }
    DateTime Now() const override;
    void SetTyping(bool typing) override;
    void SetClipboard(const std::string& text) override;
    std::string ClipboardText() override;
    void OpenBrowser(const std::string& address) override;
    void Show(const Notification& notification) override;
    void WithdrawNotifications() override { notificationService_.WithdrawAll(); }

private:
    void PollEvents() override;
    int FramesPerSecond();
    bool MayRest() const;

    GlWindow window_;
    std::unique_ptr<SoundDevice> soundDevice_;
    NotificationService notificationService_;
    glm::ivec2 screenSize_;  ///< the same throughout a frame
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastEvent_ = frameStart_;
    bool drawsInSoftware_;
    bool quitRequested_ = false;
};

}  // namespace Engine
