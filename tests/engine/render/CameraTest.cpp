/*
 * Checks the conversions between world, screen, ray and clip space against one point worked out by
 * hand, and then which camera counts as the main one. The scenes are short texts opened in a
 * TestApp.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

TEST(Camera, ProjectsBothWaysAndCastsRaysThroughThePoint) {
    // Either lens sees 10 units up and down at a depth of 10, so a unit is 30 pixels there.
    for (const char* lens : {"fieldOfView: 90", "orthographic: true, orthographicSize: 10"}) {
        SCOPED_TRACE(lens);
        TestApp app({.width = 800, .height = 600});
        app.OpenObjects(fmt::format(
            "- {{name: Eye, tag: MainCamera, position: [1, 2, 3], rotation: [0, 90, 0], Camera: {{{}}}}}", lens));
        const Camera& camera = *Camera::Main();
        // The eye looks along +x, so its right is -z. The point lies 10 deep, 2 to the right and 5
        // up, which gives 400 + 2 * 30 = 460 and 300 + 5 * 30 = 450 pixels.
        const Vec3 world(11, 7, 1), screen(460, 450, 10);

        EXPECT_LT(Distance(camera.WorldToScreenPoint(world), screen), 1e-3f);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(Distance(ray.At(Distance(ray.start, world)), world), 1e-3f);
        const Vec4 clip = camera.ViewProjection(800.f / 600) * Vec4(world, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) * Vec2(400, 300), Vec2(screen)), 1e-2f);
        EXPECT_LT(camera.WorldToScreenPoint({-5, 0, 0}).z, 0) << "behind the camera";
    }
}

TEST(Camera, TheMainOneIsTaggedAndEnabled) {
    TestApp app;
    app.OpenObjects(R"(
- {name: Untagged, Camera: {}}
- {name: Off, tag: MainCamera, Camera: {enabled: false}}
- {name: Main, tag: MainCamera, Camera: {}}
)");
    EXPECT_EQ(Camera::Main()->object().name, "Main");
    app.Find("Main").SetActive(false);
    // An untagged or disabled camera does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine
