#include "engine/platform/WindowPlatform.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace Engine {
namespace {

/// The real window on an X server of its own, with no sound device and no notification service.
class WindowPlatformTest : public testing::Test {
protected:
    WindowPlatformTest() {
        folder.Write("scenes/Corner.yaml", R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Button, Rect: {anchor: top-right, size: 200}, Image: {}, Button: {}}
)");
        Scene::Load("Corner");
        application.RunFrame(0);
        display.Do("search --sync --name '^Test window$' windowmove 0 0 windowsize --sync 800 600 windowfocus --sync");
        EXPECT_TRUE(RunUntil([] { return Screen::Width() == 800 && Screen::Height() == 600; }));
    }

    bool RunUntil(const std::function<bool()>& done) {
        for (double waited = 0; !done() && waited < 30;) {
            const double seconds = platform.AwaitNextFrame();
            application.RunFrame(seconds);
            waited += seconds;
        }
        return done();
    }

    VirtualDisplay display;
    ScopedVariable variables[4] = {{"DISPLAY", display.name()},
                                   {"SDL_VIDEODRIVER", "x11"},
                                   {"SDL_AUDIODRIVER", "none"},
                                   {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
    TempFolder folder;
    WindowPlatform platform{{.title = "Test window", .dataFolder = folder.path() / "data"}};
    Application application{platform, {.contentFolders = {folder.path()}}};
};

TEST_F(WindowPlatformTest, ARealClickReachesAButton) {
    int clicks = 0;
    Button& button = *Scene::FindComponent<Button>();
    button.onClick.Subscribe(&button, [&] { ++clicks; });

    // Beside the button, then on it; the wheel marks the end.
    display.Do("mousemove 750 550 click 1 mousemove 750 50 click 1 click 4");
    ASSERT_TRUE(RunUntil([] { return Input::Wheel() > 0; }));
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(750, 550)), 1);
}

TEST_F(WindowPlatformTest, TypingAndPastingArriveAsText) {
    Input::SetTyping(true);
    Desktop::Share("two\nlines", "");
    display.Do("key a shift+b ctrl+v Return");

    std::string text;
    EXPECT_TRUE(RunUntil([&] {
        text += Input::TypedText();
        return Input::WasPressed(Key::Enter);
    }));
    EXPECT_EQ(text, "aBtwolines");
}

}  // namespace
}  // namespace Engine
