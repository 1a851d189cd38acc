/*
 * Drives the real window with real mouse and keyboard events on a virtual X display, and checks
 * what reaches the widgets. The fixture writes a small scene, loads it and gives the window a
 * fixed place and size. Each test sends its input through the display and then calls RunUntil,
 * which runs frames until the expected effect shows. Input arrives with a delay, so a result must
 * be awaited before it is compared.
 */
#include "engine/platform/WindowPlatform.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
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
    - {name: Field, Rect: {anchor: bottom-left, size: 200}, TextInput: {}}
)");
        Scene::Load("Corner");
        application.RunFrame(0);
        // At 0 0 the window's coordinates are those of the display, which the mouse positions in
        // the tests rely on.
        display.Do("search --sync --name '^Test window$' windowmove 0 0 windowsize --sync 800 600 windowfocus --sync");
        // The X server may have resized the window before the application has heard of it.
        EXPECT_TRUE(RunUntil([] { return Screen::Width() == 800 && Screen::Height() == 600; }));
    }

    bool RunUntil(const std::function<bool()>& done) {
        // Gives up after 30 seconds of frame time, so a missing event fails the test and does not
        // hang it.
        for (double waited = 0; !done() && waited < 30;) {
            const double seconds = platform.AwaitNextFrame();
            application.RunFrame(seconds);
            waited += seconds;
        }
        return done();
    }

    // The order of the members matters. The variables need the display's name and must be set
    // before the platform starts, and the application needs the platform and the folder.
    // Destruction runs the other way, so the display goes last.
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
    // The wheel turn was sent last, so once it arrives both clicks have been handled.
    ASSERT_TRUE(RunUntil([] { return Input::Wheel() > 0; }));
    EXPECT_EQ(clicks, 1);
    // The display counts y from the top and Input from the bottom, so 50 becomes 600 - 50.
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(750, 550)), 1);
}

TEST_F(WindowPlatformTest, AFieldTakesTypingPasteAndSelectAllFromTheKeyboard) {
    TextInput& field = *Scene::FindComponent<TextInput>();
    field.SetFocused(true);
    Desktop::CopyToClipboard("two\nlines");
    display.Do("key a shift+b ctrl+v shift+Insert");
    // Both paste shortcuts work, hence the text twice, and the line break is dropped on the way
    // in.
    EXPECT_TRUE(RunUntil([&] { return field.text() == "aBtwolinestwolines"; })) << field.text();
    // The "c" replaces the selected text, the paste follows it, and Return takes the focus away,
    // which marks the end.
    display.Do("key ctrl+a c ctrl+v Return");
    EXPECT_TRUE(RunUntil([&] { return !field.focused(); }));
    EXPECT_EQ(field.text(), "ctwolines");
}

TEST_F(WindowPlatformTest, ShortcutsKeepTheirKeysOnALayoutWithoutLatinLetters) {
    TextInput& field = *Scene::FindComponent<TextInput>();
    field.SetFocused(true);
    Desktop::CopyToClipboard("ZRV1");
    display.SetLayout("ru");
    // By key codes: A is 38 and V 55 on a PC keyboard.
    display.Do("key 38 ctrl+55");
    // The key alone types the Russian letter, while Ctrl with the key of V still pastes.
    EXPECT_TRUE(RunUntil([&] { return field.text() == "фZRV1"; })) << field.text();
    // Selecting everything by the key of A lets the next letter replace the whole text.
    display.Do("key ctrl+38 55 Return");
    EXPECT_TRUE(RunUntil([&] { return !field.focused(); }));
    EXPECT_EQ(field.text(), "м");
}

}  // namespace
}  // namespace Engine
