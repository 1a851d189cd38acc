/*
 * Moves the camera with drags, wheel, pinches and knobs, and reads the result from the rig object:
 * its position is the pivot, its angles the view, and the camera's local offset the viewing
 * distance. The default rig is tested first, then the free rig and the map rig, which the template
 * parameters of Enter choose.
 */
#include "ui/PlayedLevel.h"
#include "ui/cameras/CameraControl.h"

namespace Garvek {
namespace {

class Cameras : public PlayedLevelTest {
protected:
    const Vec2 middle{683, 420};

    Vec3 Pivot() { return Find("Rig").transform().position(); }
    Vec3 Angles() { return Find("Rig").transform().eulerAngles(); }
    // The camera sits behind its pivot on the negative z axis, so the sign is turned to get a
    // positive distance.
    static float ViewingDistance() { return -Camera::Main()->transform().localPosition().z; }
    void DragBy(Vec2 from, Vec2 way) { Drag(from, from + way); }
};

// The drag of 600 is long enough to run into the limit, so the exact values are the limits
// themselves: 3 at distance 20, and 6 once the wheel has brought the camera to its minimum of 10.
TEST_F(Cameras, ADragPansWithinLimitsThatWidenAsTheCameraComesCloser) {
    Enter("rigValues: {distance: 20, minZoomDistance: 10}");
    DragBy(PointOn("Numbers"), {500, -300});
    EXPECT_EQ(Pivot().x, 0) << "a drag that begins on the interface";
    DragBy(middle, {-600, 0});
    EXPECT_FLOAT_EQ(Pivot().x, 3);
    EXPECT_NEAR(Angles().x, 60, 0.01f);

    TurnWheel(100);
    Run(3);
    EXPECT_NEAR(ViewingDistance(), 10, 0.01f);
    DragBy(middle, {-600, 0});
    EXPECT_FLOAT_EQ(Pivot().x, 6);
}

TEST_F(Cameras, APinchZoomsWithoutPanningAndWaitsForTheClock) {
    Enter();
    Tap("ButtonPause");
    const float before = ViewingDistance();
    const Vec3 pivot = Pivot();
    Pinch(middle, 100, 200);
    EXPECT_EQ(ViewingDistance(), before);
    // There is no second pinch: the one made during the pause takes effect once the clock runs
    // again.
    Tap("ButtonPause");
    EXPECT_LT(ViewingDistance(), before - 1);
    EXPECT_EQ(Pivot(), pivot);
}

TEST_F(Cameras, TheKnobsAnglesLastIntoTheNextLevelButTheirResetDoesNot) {
    Enter();
    Tap("ButtonCamera");
    DragBy(PointOn("YawKnob"), {600, 0});
    DragBy(PointOn("PitchKnob"), {0, -77.5f});
    // Angles are read from 0 to 360, so 335 is a turn of 25 degrees to the left of the start.
    EXPECT_LT(Distance(Angles(), {50, 335, 0}), 0.1f);
    Tap("ButtonCameraReset");
    EXPECT_LT(Angle(Find("Rig").transform().rotation(), Euler(60, 0, 0)), 0.1f);
    Tap("ButtonCameraDone");

    // The reset held only for the level in which it was pressed; the new level takes up the angles
    // set with the knobs again.
    Enter();
    EXPECT_LT(Distance(Angles(), {50, 335, 0}), 0.1f);
    Tap("ButtonCamera");
    EXPECT_LT(Distance(Angles(), {50, 335, 0}), 0.1f);
}

TEST_F(Cameras, WildSavedValuesLeaveAUsableView) {
    // NaN compares false with everything, so a plain range check by comparisons can let it
    // through; infinity, a huge negative number and a merely excessive angle try the other ways
    // out of range.
    for (const float wild : {std::nanf(""), infinity, -1e30f, 200.f}) {
        for (const char* key :
             {"cameraRotationX", "cameraRotationY", "cameraVerticalPositionX", "cameraHorizontalPositionX"})
            store().SetFloat(key, wild);
        Enter();
        EXPECT_NEAR(Angles().x, 60, 0.01f) << wild;
        Tap("ButtonCamera");
        EXPECT_THAT(Angles().x, testing::AllOf(testing::Ge(39.9f), testing::Le(85.1f))) << wild;
        Tap("ButtonCameraDone");
        // Aiming needs a working mapping from ground to screen, and Build throws if no tower
        // results, so this proves that the view can be played.
        Build(0, 0, 0);
    }
}

TEST_F(Cameras, TheFreeRigTiltsAndDoesNotPanForwardWhileItGetsSteeper) {
    Enter("rig: FreeCameraRig, interface: {cameraKnobs: false}");
    const Vec3 pivot = Pivot();
    DragBy(middle, {0, -100});
    EXPECT_NEAR(Angles().x, 75, 0.1f);
    EXPECT_EQ(Pivot(), pivot);
    // The first drag tilted 15 degrees for 100 pixels. At that rate 300 pixels back would lead
    // from 75 to 30, so the stop at 40 is the lower limit.
    DragBy(middle, {0, 300});
    EXPECT_NEAR(Angles().x, 40, 0.1f);
    EXPECT_LT(Pivot().z, pivot.z);
}

TEST_F(Cameras, ByTouchTheFreeRigTurnsAndSpreadingMovesAway) {
    Enter("rig: FreeCameraRig, rigValues: {touchInput: true}, interface: {cameraKnobs: false}");
    UseTouch(true);
    DragBy(middle, {100, 0});
    EXPECT_GT(Angles().y, 1);
    EXPECT_LT(Pivot().x, 0);
    const float before = ViewingDistance();
    Pinch(middle, 100, 200);
    // Spreading the fingers from 100 to 200 brings the default rig closer, but moves this one
    // away.
    EXPECT_GT(ViewingDistance(), before + 1);
}

TEST_F(Cameras, TheFreeRigCanKeepInFrontOfAnObstacle) {
    Enter("rig: FreeCameraRig, interface: {cameraKnobs: false}",
          "- {position: [0, 12, -6], BoxCollider: {size: [20, 4, 20]}}");
    Find("Rig").transform().SetPosition({0, 1, 0});
    CameraControl::instance->avoidClipping = true;
    TurnWheel(1);
    Run(1);
    // The box is 4 high around y = 12, so its underside is at 10, which is 9 above the pivot at y
    // = 1. Along a view of 60 degrees that is 9 / sin 60° = 10.39, and the camera keeps to 85
    // percent of it, about 8.83.
    EXPECT_NEAR(ViewingDistance(), 0.85f * 9 / std::sin(60 * radiansPerDegree), 0.01f);
}

TEST_F(Cameras, TheMapRigFitsItsBackdropAndStaysInsideIt) {
    Enter("rig: MapCameraRig, rigValues: {distance: 20}, interface: {cameraKnobs: false}");
    const Camera& camera = *Camera::Main();
    const auto leftEdge = [&] { return camera.ScreenToWorldPoint({0, 0, 0}).x; };
    const float widest = camera.orthographicSize;
    // At its widest the view begins at the backdrop's left edge, x = -13. Neither the drag while
    // zoomed in nor the zoom back out may show anything beyond it.
    EXPECT_NEAR(leftEdge(), -13, 0.01f);
    Build(0, 1, 1);

    TurnWheel(100);
    EXPECT_FLOAT_EQ(camera.orthographicSize, widest - 2.5f);
    DragBy(middle, {650, 0});
    EXPECT_NEAR(leftEdge(), -13, 0.01f);
    Pinch(middle, 600, 100);
    EXPECT_FLOAT_EQ(camera.orthographicSize, widest);
    EXPECT_NEAR(leftEdge(), -13, 0.01f);
}

}  // namespace

}  // namespace Garvek
