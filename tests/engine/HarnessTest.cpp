/*
 * Drives TestApp, the harness that the engine's other tests open their scenes with, to pin down
 * what its clicks, restarts and pictures mean. Each test builds its own app and describes its
 * objects in YAML. A click that a player could not make throws, and the tests look for the reason
 * within the exception's text.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Harness, ReachesAWidgetOnlyWhereAPlayerCould) {
    TestApp app;
    app.OpenObjects(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: HalfCovered, Rect: {anchor: bottom-left, size: [400, 100]}, Image: {}}
    - {name: Covered, Rect: {anchor: bottom-left, size: 100}, Image: {}}
    - {name: Lid, Rect: {anchor: bottom-left, size: [300, 100]}, Image: {}}
    - {name: Inactive, active: false, Rect: {size: 100}, Image: {}}
    - {name: Faded, Rect: {size: 100}, Image: {}, CanvasGroup: {alpha: 0}}
    - {name: Outside, Rect: {at: [5000, 0], size: 100}, Image: {}}
)");
    // Lid lies over the left 300 of the 400, so the point must come from the strip beyond it and
    // not from the middle at 200.
    EXPECT_GT(app.PointOn("Canvas/HalfCovered").x, 300);
    for (auto [path, reason] : {std::pair{"Covered", "covered by Lid"},
                                {"Inactive", "hidden"},
                                {"Faded", "hidden"},
                                {"Outside", "reach"},
                                {"Lid/HalfCovered", "there is no"}})
        EXPECT_THAT([&] { app.Click(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << path;
}

TEST(Harness, ARestartKeepsTheStoreAndTheCalendarAndNothingElse) {
    TestApp app;
    app.OpenObjects("- {name: Survivor, tag: MainCamera, Camera: {}}");
    KeepAcrossScenes(app.Find("Survivor"));
    app.store().SetInt("Diamond", 5);
    app.Screenshot();
    app.Run(2);

    app.Restart();
    EXPECT_EQ(app.store().GetInt("Diamond"), 5);
    // The two seconds of Run(2) still show on the calendar, while the engine's clock is back at 0.
    EXPECT_EQ(Calendar::FormatGeneral(Calendar::Now()), "3/7/2026 12:00:02 PM");
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_FALSE(app.IsShown("Survivor"));
}

TEST(Harness, AScreenshotFillsTheScreenAtItsPresentSize) {
    TestApp app({.width = 64, .height = 36});
    app.OpenObjects("- {name: Canvas, Canvas: {}, children: [{name: Fill, Image: {color: '#00ff00'}}]}");
    EXPECT_EQ(app.Screenshot().width, 64);
    app.Resize(200, 100);
    const Bitmap picture = app.Screenshot();
    EXPECT_EQ(picture.pixels.size(), 200 * 100 * 4);
    // Pixel 199 ends the first row and lies beyond the old width of 64, so it is green only if the
    // canvas followed the resize.
    EXPECT_THAT(std::span(picture.pixels).subspan(199 * 4, 4), testing::ElementsAre(0, 255, 0, 255));
}

}  // namespace
}  // namespace Engine
