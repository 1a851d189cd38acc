/*
 * Runs a copy of the built program as a child process and judges it from outside, by its exit code
 * and its output. The fixture lays out a minimal game in a temporary folder, and each test then
 * spoils a file or changes the environment before it starts the program.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/platform/Desktop.h"
#include "engine/platform/Store.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// The real program in a folder of its own, with one empty scene.
class MainTest : public testing::Test {
protected:
    MainTest() {
        std::filesystem::copy_file(Desktop::ProgramFolder() / "kestrix", folder.path() / "kestrix");
        folder.Write("content/scenes/Empty.yaml", "- name: Nothing");
        folder.Write("settings.yaml",
                     "{SERVER: 'http://127.0.0.1:1', GAME_ID: a, API_KEY: b, WEB_PAGE: c, FIRST_SCENE: Empty}");
    }

    /// The command that starts it, with nothing of the tester's desktop in its environment.
    std::string Game(const std::string& variables) const {
        // The given variables come after the -u options, so DISPLAY=:5 puts back a display that
        // was just taken away.
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=none "
            "DBUS_SESSION_BUS_ADDRESS=disabled: XDG_DATA_HOME='{0}' {1} '{0}/kestrix'",
            folder.path().string(), variables);
    }

    void ExpectRefusal(const std::string& variables, const std::string& reason) const {
        const auto [exitCode, output] = ChildProcess(Game(variables)).AwaitEnd();
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TempFolder folder;
};

// Nothing is repaired between the steps, so the faults pile up and the order matters. Each new
// fault has to be reported ahead of those still present: the last run lacks content, settings and
// a display, and must name the content.
TEST_F(MainTest, SaysInOneLineWhyItCannotStart) {
    ExpectRefusal("", "no display");
    ExpectRefusal("SDL_VIDEODRIVER=dummy", "OpenGL ES 3.0");
    // Stays open to the end of the test, since it stands for the running game that the next start
    // must notice.
    const Store otherGame(folder.path() / "Zorvane/Kestrix");
    ExpectRefusal("", "already running");
    std::filesystem::remove(folder.path() / "settings.yaml");
    ExpectRefusal("", "settings.yaml");
    std::filesystem::remove_all(folder.path() / "content");
    ExpectRefusal("", "content is missing");
}

TEST_F(MainTest, OpensItsWindowWithoutSoundAndEndsCleanlyWhenAsked) {
    const VirtualDisplay display;
    ChildProcess game(Game("DISPLAY=" + display.name()));
    // The search waits until the window is visible, so that the signal does not reach a game that
    // is still starting.
    EXPECT_NE(display.Do("search --sync --onlyvisible --name '^ZORVANE: Kestrix$'"), "");
    game.Signal(SIGTERM);
    const auto [exitCode, output] = game.AwaitEnd();
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, HasSubstr("without sound"));
}

TEST_F(MainTest, DoesNotLeaveThePlayerBeforeABlackWindow) {
    // Replaces the fixture's scene with one whose component does not exist, so the display is
    // there but the first scene fails.
    folder.Write("content/scenes/Empty.yaml", "- {name: Nothing, NoSuchComponent: {}}");
    const VirtualDisplay display;
    const auto [exitCode, output] = ChildProcess(Game("DISPLAY=" + display.name())).AwaitEnd();
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(output, HasSubstr("The first scene, Empty, cannot be opened"));
}

}  // namespace
}  // namespace Engine
