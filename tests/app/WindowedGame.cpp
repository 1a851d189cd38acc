/*
 * Runs the built game as a separate process on a virtual display and acts on it through mouse and
 * key commands. The constructor lays out a private folder with the program, its content and its
 * settings; Start launches it there, and End signals it and waits. Input goes to the display and
 * not to the process, and pictures and log are read back from files in that same folder.
 */
#include "app/WindowedGame.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/platform/Desktop.h"
#include "server_support/ServerProcess.h"
#include "support/ProjectFolder.h"

namespace Garvek {
namespace {

using namespace Engine;

// A file that cannot be opened gives an empty string, so a log can be asked for before the first
// run.
std::string BytesOf(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

// The display counts y from the top and the game from the bottom: with a height of 384, the point
// (100, 84) becomes "mousemove 100 300".
std::string MoveTo(Vec2 point) {
    return fmt::format("mousemove {} {}", static_cast<int>(point.x), static_cast<int>(WindowedGame::height - point.y));
}

}  // namespace

// The display writes its screen into the folder, so folder_ must be declared before display_ to
// exist by now.
WindowedGame::WindowedGame(const std::string& serverUrl)
    : display_(fmt::format("-screen 0 {}x{}x24 -nocursor -fbdir '{}'", width, height, folder_.path().string())) {
    std::filesystem::copy_file(Desktop::ProgramFolder() / "kestrix", folder_.path() / "kestrix");
    std::filesystem::create_directory_symlink(ProjectFolder() / "content", folder_.path() / "content");
    folder_.Write("settings.yaml",
                  fmt::format("{{SERVER: '{}', GAME_ID: {}, API_KEY: {}, WEB_PAGE: none, FIRST_SCENE: 00_Intro}}",
                              serverUrl, Backend::ServerProcess::gameId, Backend::ServerProcess::apiKey));
}

// The log is opened for appending, so a second start keeps what the first run printed.
void WindowedGame::Start() {
    process_.emplace(
        fmt::format("env -u WAYLAND_DISPLAY DISPLAY={1} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 "
                    "DBUS_SESSION_BUS_ADDRESS=disabled: XDG_DATA_HOME='{0}' '{0}/kestrix' >>'{0}/log' 2>&1",
                    folder_.path().string(), display_.name()));
}

// Needs a Start before it, since process_ is empty until then.
int WindowedGame::End(int signal) {
    process_->Signal(signal);
    return process_->AwaitEnd().exitCode;
}

void WindowedGame::Click(Vec2 point) const { display_.Do(MoveTo(point) + " click 1"); }

void WindowedGame::Drag(Vec2 from, Vec2 to) const {
    display_.Do(fmt::format("{} mousedown 1 sleep 0.5 {} sleep 0.5 mouseup 1", MoveTo(from), MoveTo(to)));
}

void WindowedGame::Type(const std::string& text) const { display_.Do(fmt::format("type '{}'", text)); }

void WindowedGame::PressEnter() const { display_.Do("key Return"); }

Bitmap WindowedGame::Screenshot() const {
    // Xvfb keeps its screen in this file: a header, and then blue, green, red and a spare byte for each pixel.
    const std::string dump = BytesOf(folder_.path() / "Xvfb_screen0");
    // Counting back from the end skips the header whatever its length: the pixels are the last 4 *
    // 683 * 384 = 1,049,088 bytes.
    Bitmap picture{width, height, {dump.end() - std::ptrdiff_t{4} * width * height, dump.end()}};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        std::swap(picture.pixels[i], picture.pixels[i + 2]);
        picture.pixels[i + 3] = 255;
    }
    return picture;
}

std::string WindowedGame::ReadLog() const { return BytesOf(folder_.path() / "log"); }

}  // namespace Garvek
