#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace Garvek {

/// The real kestrix, in a folder and on a display of its own, known only as a player knows it: by mouse, keys and eye.
class WindowedGame {
public:
    /// The window fills the display, which is small because every frame is drawn in software.
    static constexpr int width = 683, height = 384;

    explicit WindowedGame(const std::string& serverUrl);

    void Start();
    /// Returns the exit code.
    int End(int signal);

    // Points are the game's screen points, from the bottom left.
    void Click(Engine::Vec2 point) const;
    void Drag(Engine::Vec2 from, Engine::Vec2 to) const;
    void Type(const std::string& text) const;
    void PressEnter() const;
    Engine::Bitmap Screenshot() const;

    std::filesystem::path dataFolder() const { return folder_.path() / "Zorvane/Kestrix"; }
    /// What all its runs have printed.
    std::string ReadLog() const;

private:
    Engine::TempFolder folder_;
    Engine::VirtualDisplay display_;
    std::optional<Engine::ChildProcess> process_;
};

}  // namespace Garvek
