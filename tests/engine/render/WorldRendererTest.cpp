/*
 * Renders small scenes to a picture of 100 by 100 pixels and compares single pixels with the
 * colour expected there. Show opens a scene with a fixed camera and takes the first picture; Look
 * takes another after a test has changed something; At reads the latest one by world position.
 * Each test runs once for each of two quality settings, and the expected colours are the same for
 * both.
 */
#include "engine/render/WorldRenderer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/gl/Mesh.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

const Color blue{0, 0, 1};

// The tolerance covers the four channels together, so rounding to 8 bits passes while a wrong
// blend does not.
MATCHER_P(LooksLike, color, fmt::format("is near {} {} {} {}", color.r, color.g, color.b, color.a)) {
    *result_listener << fmt::format("is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    const Color gap = arg - color;
    return glm::length(Vec4(gap.r, gap.g, gap.b, gap.a)) < 0.04f;
}

/// Looks straight down on ten units square with a blue background; +z is up in the picture.
class WorldRendererTest : public testing::TestWithParam<WorldRenderer::Quality> {
protected:
    // The forced quality is shared by the whole process, so the destructor has to lift it for
    // tests that come later.
    WorldRendererTest() { WorldRenderer::ForceQuality(GetParam()); }
    ~WorldRendererTest() override { WorldRenderer::ForceQuality(std::nullopt); }

    // The text is appended to the camera's last line, so it must be empty or begin with a line
    // break.
    void Show(const std::string& objects) {
        app.OpenObjects(R"(
- name: Eye
  tag: MainCamera
  position: [0, 10, 0]
  rotation: [90, 0, 0]
  Camera: {orthographic: true, orthographicSize: 5, background: "#0000ff"})" +
                        objects);
        Look();
    }
    void Look() { shot = app.Screenshot(); }
    // The view is 10 units wide on 100 pixels, so a unit is 10 pixels, and rows count downward
    // while z goes up. At(2.5, -3) reads column 75, row 80. Positions have to stay inside the
    // view, from -5 to just under 5.
    Color At(float x, float z) const { return shot.At(RoundToInt(50 + 10 * x), RoundToInt(50 - 10 * z)); }

    /// Red in its top left quarter and white elsewhere.
    static constexpr auto corner = R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/>
        <rect width="50" height="50" fill="#f00"/></svg>)";

    TestApp app{{.width = 100,
                 .height = 100,
                 .files = {{"models/Cube.yaml", "- {box: [1, 1, 1]}"}, {"sprites/Corner.svg", corner}}}};
    Bitmap shot;
};

INSTANTIATE_TEST_SUITE_P(, WorldRendererTest,
                         testing::Values(WorldRenderer::Quality::Fast, WorldRenderer::Quality::Fine));

TEST_P(WorldRendererTest, ShadowsFallAwayFromTheSunAndFollowEvenThingsThatStoodStill) {
    // The sun shines down at 45 degrees toward +x, so height turns into an equal shift: a cube
    // from 1.5 to 2.5 up and 0.5 to each side of x = 0 shades the ground from x = 1 to 3. Shaded
    // ground keeps only the ambient half.
    Show(R"(
- {name: Sun, rotation: [45, 90, 0], Lighting: {color: "#ffffff", intensity: 2, skyAmbient: [0.5, 0.5, 0.5]}}
- {name: Ground, rotation: [90, 0, 0], scale: 10, ModelRenderer: {model: Quad}}
- {name: Mover, position: [0, 2, 0], ModelRenderer: {model: Cube}}
- {name: Leaver, position: [0, 2, 3], ModelRenderer: {model: Cube}}
- {name: Ghost, position: [0, 2, -3], ModelRenderer: {model: Cube, castShadows: false}})");
    const Color shade{0.5f, 0.5f, 0.5f};
    // The first round checks the picture that Show took; the others make sure that the shadows
    // last while nothing moves.
    for (int picture = 0; picture < 15; ++picture, Look()) {
        ASSERT_THAT(At(2.5f, 0), LooksLike(shade)) << picture;
        ASSERT_THAT(At(2.5f, 3), LooksLike(shade));
        ASSERT_THAT(At(2.5f, -3), LooksLike(Color::white));
        ASSERT_THAT(At(0, 0), LooksLike(Color::white)) << "a top does not shade itself";
    }
    // The cube now ends at x = -5.5, beyond the view's edge at -5, yet its shadow covers -5 to -3.
    app.Find("Mover").transform().SetPosition({-6, 2, 0});
    app.Find("Leaver").SetActive(false);
    Look();
    EXPECT_THAT(At(2.5f, 0), LooksLike(Color::white));
    EXPECT_THAT(At(2.5f, 3), LooksLike(Color::white));
    EXPECT_THAT(At(-3.5f, 0), LooksLike(shade)) << "cast from outside the view";
}

TEST_P(WorldRendererTest, MaterialsCoverBlendOrAddAndFlashOverIt) {
    // Over the blue background, Opaque ignores the alpha of 0.5, Transparent mixes half and half,
    // and Additive adds half the red to the full blue.
    for (const auto& [blend, seen] :
         {std::pair{"Opaque", Color::red}, {"Transparent", {0.5f, 0, 0.5f}}, {"Additive", {0.5f, 0, 1}}}) {
        // The negative scale mirrors the cube and so reverses its triangles. If both its top and
        // its bottom were drawn, Transparent would give 0.75 red and 0.25 blue.
        Show(fmt::format(R"(
- {{name: Cube, scale: [-2, 2, 2], ModelRenderer: {{model: Cube, material: {{color: [1, 0, 0, 0.5], glow: 1, blend: {}}}}}}})",
                         blend));
        EXPECT_THAT(At(0, 0), LooksLike(seen)) << blend;
    }
    ModelRenderer& cube = *app.Find("Cube").GetComponent<ModelRenderer>();
    cube.material.blend = Material::Blend::Opaque;
    // Half green over the red of the opaque material gives equal parts of both.
    cube.flash = Color::green.WithAlpha(0.5f);
    Look();
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0.5f, 0}));
}

TEST_P(WorldRendererTest, BlendedThingsGoFromFarToNearUnlessOrdered) {
    // With equal order the sprite, which is nearer to the eye, is drawn last and its red quarter
    // shows. Order 1 puts the lower green slab after it.
    for (const auto& [order, seen] : {std::pair{0, Color::red}, {1, Color::green}}) {
        Show(fmt::format(R"(
- {{name: Near, position: [0, 1, 0], rotation: [90, 0, 0], scale: 4, SpriteRenderer: {{sprite: Corner}}}}
- {{name: Far, scale: [4, 0.1, 4], ModelRenderer: {{model: Cube, material: {{color: "#00ff00", glow: 1, blend: Transparent, order: {}}}}}}})",
                         order));
        EXPECT_THAT(At(-1, 1), LooksLike(seen)) << order;
    }
}

TEST_P(WorldRendererTest, TexturesStandUprightRepeatAndShift) {
    Show(R"(
- name: Platform
  rotation: [90, 0, 0]
  scale: 8
  ModelRenderer: {model: Quad, material: {texture: Corner, glow: 1, textureScale: 2}})");
    // Two repeats on 8 units make tiles of 4, each red in its top left 2 by 2: x from -4 to -2
    // with z from 2 to 4, and x from 0 to 2 with z from -2 to 0.
    EXPECT_THAT((std::array{At(-3, 3), At(1, -1)}), testing::Each(LooksLike(Color::red)));
    EXPECT_THAT((std::array{At(-1, 3), At(-3, 1)}), testing::Each(LooksLike(Color::white)));
    // The offset counts in tiles, after the scale. At (-3.5, 1.5) the place in the tile goes from
    // (0.125, 0.375) to (0.375, 0.625), measured from the bottom left, and so from white into the
    // red quarter.
    app.Find("Platform").GetComponent<ModelRenderer>()->material.textureOffset = {0.25f, 0.25f};
    Look();
    EXPECT_THAT(At(-3.5f, 1.5f), LooksLike(Color::red));
    EXPECT_THAT((std::array{At(-2.5f, 1.5f), At(-3.5f, 3.5f)}), testing::Each(LooksLike(Color::white)));
}

TEST_P(WorldRendererTest, ALineRunsItsTextureAlongItWithTheTopOnTheLeft) {
    // The repeated first point makes a piece without length or direction, which must not spoil the
    // line.
    Show(R"(
- name: Route
  LineRenderer:
    points: [[0, 0, -4], [0, 0, -4], [0, 0, 4]]
    widthMultiplier: 2
    flat: true
    material: {texture: Corner, textureScale: 0.25, textureOffset: [-0.5, 0]})");
    // The texture repeats every 4 units: at z = -1 it is 3 * 0.25 - 0.5 = 0.25 along, in the red
    // half, and at z = -3 it is at -0.25, which wraps to 0.75.
    EXPECT_THAT((std::array{At(-0.5f, -1), At(-0.5f, 3)}), testing::Each(LooksLike(Color::red)));
    EXPECT_THAT((std::array{At(0.5f, -1), At(-0.5f, -3)}), testing::Each(LooksLike(Color::white)));
    EXPECT_THAT(At(1.3f, 0), LooksLike(blue));
}

TEST_P(WorldRendererTest, ATrailLiesBehindItsObjectButNotAcrossAReuse) {
    Show("\n- {name: Shot, position: [-4, 0, 0], TrailRenderer: {seconds: 9, width: 1}}");
    SceneObject& bolt = app.Find("Shot");
    bolt.transform().SetPosition({4, 0, 0});
    Look();
    EXPECT_THAT(At(0, 0), LooksLike(Color::white));
    // Switching off and on stands for reuse of the object, which must start without its old trail.
    bolt.SetActive(false);
    bolt.SetActive(true);
    Look();
    EXPECT_THAT(At(0, 0), LooksLike(blue));
}

TEST_P(WorldRendererTest, ANearPlanePictureIsCroppedToCoverTheView) {
    Show("");
    // A 2:1 picture on a square view keeps its full height and its middle 20 columns, 10 to 29.
    // Just those are made magenta in the upper half, so a squeezed picture would show red near the
    // sides.
    Bitmap wide = Bitmap{1, 1, {255, 0, 0, 255}}.Resized(40, 20);
    for (int row = 0; row < 10; ++row)
        for (int column = 10; column < 30; ++column) wide.pixels[4 * (40 * row + column) + 2] = 255;
    Camera::Main()->nearPlanePicture = std::make_shared<Bitmap>(wide);
    Look();
    EXPECT_THAT((std::array{At(-4.5f, 4), At(4.5f, 4)}), testing::Each(LooksLike(Color{1, 0, 1})));
    EXPECT_THAT(At(0, -4), LooksLike(Color::red));
    // The size is the same as before, so a change of size cannot be what gives the new picture
    // away.
    Camera::Main()->nearPlanePicture = std::make_shared<Bitmap>(Bitmap{1, 1, {0, 255, 0, 255}}.Resized(40, 20));
    Look();
    EXPECT_THAT(At(0, 0), LooksLike(Color::green));
}

TEST_P(WorldRendererTest, TheSkyShowsOnlyBehindThings) {
    Show(R"(
- {name: Sky, Sky: {ground: "#00ff00"}}
- {name: Cube, ModelRenderer: {model: Cube, material: {glow: 1}}})");
    EXPECT_THAT(At(0, 0), LooksLike(Color::white));
    EXPECT_THAT(At(3, 3), LooksLike(Color::green));
}

TEST_P(WorldRendererTest, LikeThingsShareADrawCall) {
    const auto drawCallsFor = [&](int count) {
        Show(fmt::format(R"(
- {{name: Sun, rotation: [45, 0, 0], Lighting: {{}}}}
- {{repeat: {}, name: Thing, ModelRenderer: {{model: Cube}}, ParticleSystem: {{burst: 3}}}})",
                         count));
        // The counter keeps running, so only a difference tells. Show has already drawn the scene
        // once by now.
        const auto before = Gl::Mesh::DrawCalls();
        Look();
        return Gl::Mesh::DrawCalls() - before;
    };
    EXPECT_EQ(drawCallsFor(1), drawCallsFor(50));
}

}  // namespace
}  // namespace Engine
