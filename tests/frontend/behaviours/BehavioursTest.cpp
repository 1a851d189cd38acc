/*
 * Builds small scenes from inline YAML, runs the game for a set number of frames or seconds, and
 * compares the objects with values worked out by hand. Each test has its own TestGame, so clock,
 * scene and recorded sounds start afresh. Calls to Run and RunFrames add up, so a later
 * expectation depends on the time spent before it.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/widgets/Button.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

TEST(Behaviours, MoversFollowTheGameClock) {
    TestGame game;
    game.OpenObjects(
        R"([{name: Swing, position: [1, 2, 3], OscillateMove: {axis: Y}}, {name: Spin, RotateYAxis: {speed: 2}},
                         {name: Rise, rotation: [0, 90, 0], MoveObject: {}}])");
    game.RunFrames(49);
    // The expected height is computed from the clock at this moment, half a unit of swing around
    // the starting height of 2, so this check does not depend on the frame length.
    EXPECT_LT(Distance(game.Find("Swing").transform().position(), {1, 2 + 0.5f * std::sin(5 * Time::Now()), 3}), 1e-4);
    EXPECT_NEAR(game.Find("Spin").transform().eulerAngles().y, 70, 0.01);
    EXPECT_LT(Distance(game.Find("Rise").transform().position(), {1, 1, 0}), 1e-3);
}

TEST(Behaviours, OscillateRotateWaitsSweepsHalfRestsAndSweepsBack) {
    TestGame game;
    game.OpenObjects("[{name: Dish, OscillateRotate: {axis: Y}}]");
    const auto yawAfter = [&](double seconds) {
        game.Run(seconds);
        // Folds the angle into -180 to 180, so a yaw of 310 reads as -50 and both directions of
        // the sweep can be compared by sign.
        return std::remainder(game.Find("Dish").transform().eulerAngles().y, 360.f);
    };
    EXPECT_EQ(yawAfter(0.4), 0);
    const float end = yawAfter(1.2);
    EXPECT_NEAR(std::abs(end), 50, 3);
    // Exact equality is meant here: between 1.6 and 2.3 seconds the dish rests and must not move
    // at all.
    EXPECT_EQ(yawAfter(0.7), end);
    EXPECT_NEAR(yawAfter(2.4), -end, 4);
}

TEST(Behaviours, TextureScrollStartsOverFromZero) {
    TestGame game({.frameSeconds = 0.1});
    game.OpenObjects("[{name: Belt, ModelRenderer: {}, TextureScroll: {moveTextureSpeedX: 0.6}}]");
    const Vec2& offset = game.Find("Belt").GetComponent<ModelRenderer>()->material.textureOffset;
    game.RunFrames(9);
    EXPECT_NEAR(offset.x, 0.6, 1e-4);
    game.RunFrames(7);
    // At 0.06 a frame, 0.6 is ten steps, and seven more make 1.02. Wrapping would leave 0.02, but
    // the offset has to start again at exactly 0.
    EXPECT_EQ(offset, Vec2(0));
}

TEST(Behaviours, AspectRatioFitSpansTheRinkSaveOnOneTablet) {
    // The two shapes are nearly equal, 1.333 and 1.334, so one rule would give about 7.5 for both;
    // 8.34 holds only if the second screen is treated separately.
    for (const auto& [width, height, size] : {std::tuple{2048, 1536, 7.5f}, {2732, 2048, 8.34f}}) {
        TestGame game({.width = width, .height = height});
        game.OpenObjects(R"([{name: Eye, tag: MainCamera, Camera: {orthographic: true}, AspectRatioFit: {rink: Rink}},
                             {name: Rink, scale: 15.625, SpriteRenderer: {sprite: frames/Circle}}])");
        EXPECT_NEAR(Camera::Main()->orthographicSize, size, 1e-3);
    }
}

TEST(Behaviours, AControlTogglesAPanelAndSoundsOnlyWhileItsOwnerIsInteractable) {
    TestGame game;
    game.OpenObjects(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Panel, active: false}
    - {name: Sounds, Button: {}, AudioSource: {}, btnFX: {myFx: ., clickFx: ui/Star}}
    - name: Toggle
      Image: {}
      PanelScript: {Panel: Panel}
      Button: {actions: [{target: ., action: PanelScript.OpenPanel}, {target: Sounds, action: btnFX.ClickSound}]})");
    game.Click("Toggle");
    EXPECT_TRUE(game.Find("Panel").activeSelf());
    game.Find("Sounds").GetComponent<Button>()->interactable = false;
    game.Click("Toggle");
    EXPECT_FALSE(game.Find("Panel").activeSelf());
    // Two clicks but one sound: the second click still toggles the panel, while the sound's own
    // button is no longer interactable.
    EXPECT_THAT(game.sounds(), testing::ElementsAre("ui/Star"));
}

}  // namespace
}  // namespace Garvek
