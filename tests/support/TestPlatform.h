#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GlWindow.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A platform with no window, sound device or notification service. It notes down what would have reached them.
class TestPlatform final : public Platform, private Speakers {
public:
    /// What a test sets and reads, and what outlasts a restart.
    struct Machine {
        glm::ivec2 screenSize{1};
        std::chrono::sys_time<std::chrono::microseconds> now;
        bool wantsPicture = false;
        Bitmap picture;
        std::optional<GlWindow> surface;  ///< opened for the first picture

        std::vector<std::string> sounds, openedAddresses;
        std::vector<Notification> notifications;
        std::string clipboard;
    };

    TestPlatform(Machine& machine, const std::filesystem::path& dataFolder, Culture deviceCulture);

    bool WantsPicture() override;
    void Present() override;

    glm::ivec2 ScreenSize() const override { return machine_.screenSize; }
    DateTime Now() const override { return std::chrono::floor<DateTime::duration>(machine_.now); }
    void SetTyping(bool) override {}
    void SetClipboard(const std::string& text) override { machine_.clipboard = text; }
    std::string ClipboardText() override { return machine_.clipboard; }
    void OpenBrowser(const std::string& address) override { machine_.openedAddresses.push_back(address); }
    void Show(const Notification& notification) override { machine_.notifications.push_back(notification); }
    void WithdrawNotifications() override {}

private:
    void Start(Voice voice, const Sound& sound, float volume, bool loop) override;
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}

    Machine& machine_;
};

}  // namespace Engine
