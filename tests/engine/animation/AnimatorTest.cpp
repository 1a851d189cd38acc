/*
 * Runs one animator with two layers by hand and reads the result off the height of a single leg.
 * The tests set parameters, which the transitions look at, and then call Advance, which moves the
 * states on and poses the leg. Lift raises the leg from 0 to 4 within a second, and each layer
 * that plays it adds its share to the resting height of 1.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        app.OpenObjects("[{name: Unit, Animator: {graph: Graph}, children: [{name: Leg, position: [0, 1, 0]}]}]");
    }

    Animator& animator() { return *app.Find("Unit").GetComponent<Animator>(); }
    float LegHeight() { return app.Find("Leg").transform().localPosition().y; }

    TestApp app{{.files = {{"animations/Lift.yaml",
                            "{loop: true, tracks: [{target: Leg, property: position, linear: true,"
                            " keys: [[0, 0], [1, 0, 4, 0]]}]}"},
                           {"animations/Graph.yaml", R"(
layers:
  - states: [{name: Idle}, {name: Move, placeholder: Walk, speed: Speed}, {name: Dead, clip: Lift}]
    transitions:
      - {to: Dead, when: Dead}
      - {from: [Idle], to: Move, when: Speed}
      - {from: [Move], to: Idle, unless: Speed}
  - states: [{name: Calm}, {name: Hit, clip: Lift}]
    transitions: [{to: Hit, when: Hit}, {from: [Hit], to: Calm, atEnd: true}]
)"}}}};
};

TEST_F(AnimatorTest, AnOverriddenClipLoopsAtItsParametersPaceAndLeavesTheRestPose) {
    animator().OverrideClip("Walk", LoadAsset<AnimationClip>("Lift"));
    // Speed 2 turns 0.625 s into 1.25 s of the clip, which loops to 0.25: a quarter of 4 on top of
    // 1 is 2.
    animator().SetFloat("Speed", 2);
    animator().Advance(0.625f);
    EXPECT_FLOAT_EQ(LegHeight(), 2);
    animator().SetFloat("Speed", 0);
    animator().Advance(0);
    EXPECT_FLOAT_EQ(LegHeight(), 1);
}

TEST_F(AnimatorTest, ATriggerPlaysOnceOnTopOfAStateThatABoolHolds) {
    animator().SetBool("Dead", true);
    animator().Advance(0.25f);
    animator().SetTrigger("Hit");
    animator().Advance(0.25f);
    // Dead is 0.5 s in and adds 2, so its bool, though still true, has not restarted it; Hit is
    // 0.25 s in and adds 1.
    EXPECT_FLOAT_EQ(LegHeight(), 1 + 2 + 1);
    animator().Advance(0.75f);
    animator().Advance(0.25f);
    EXPECT_FLOAT_EQ(LegHeight(), 1 + 2);
}

TEST_F(AnimatorTest, ItStartsOverAfterBeingDisabledUnlessToldToKeepItsState) {
    for (bool keep : {false, true}) {
        animator().keepStateOnDisable = keep;
        animator().SetBool("Dead", true);
        animator().Advance(0.25f);
        animator().SetEnabled(false);
        animator().SetEnabled(true);
        animator().Advance(0);
        // Kept, the clip goes on from 0.25 s to 0.5 s or stays there, but never falls back to its
        // first key.
        EXPECT_FLOAT_EQ(LegHeight(), keep ? 2 : 1);
    }
}

}  // namespace
}  // namespace Engine
