/*
 * Pins down the conventions for angles and axes, and what the helpers return for input that has no
 * proper answer.
 */
#include "engine/core/Math.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Math, YawTurnsRightPitchLooksDownAndAQuadLiesFlat) {
    EXPECT_TRUE(Coincide(Euler(0, 90, 0) * forwardAxis, rightAxis));
    EXPECT_TRUE(Coincide(Euler(90, 0, 0) * forwardAxis, -upAxis));
    EXPECT_TRUE(Coincide(Euler(90, 0, 0) * upAxis, forwardAxis));
    // Roll first takes right to up, which yaw then leaves alone; yaw first would end at the
    // negative forward axis.
    EXPECT_TRUE(Coincide(Euler(0, 90, 90) * rightAxis, upAxis)) << "roll comes before yaw";
}

TEST(Math, EulerAnglesReadBackBetween0And360) {
    // At a pitch of 90 yaw and roll turn about the same line, and the whole turn is read back as
    // yaw.
    for (auto [given, expected] : {std::pair{Vec3(60, -25, 0), Vec3(60, 335, 0)},
                                   {{-10, 0, 30}, {350, 0, 30}},
                                   {{90, 135, 0}, {90, 135, 0}},
                                   {{0, 360, 0}, {0, 0, 0}}})
        EXPECT_LT(Distance(EulerAngles(Euler(given)), expected), 1e-3f) << given.x << " " << given.y;
}

TEST(Math, LookRotationFacesTheDirectionWithoutRoll) {
    // The last two directions are vertical and have no heading, yet right must stay level.
    for (Vec3 direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), Vec3(-4, -1, -0.1f), Vec3(0, 5, 0), Vec3(0, -1, 0)}) {
        const Quat look = LookRotation(direction);
        EXPECT_TRUE(Coincide(look * forwardAxis, Normalized(direction)));
        EXPECT_NEAR((look * rightAxis).y, 0, 1e-6f);
        EXPECT_GE((look * upAxis).y, -1e-6f);
    }
}

TEST(Math, HelpersAreTotal) {
    EXPECT_EQ(Normalized(origin), origin);
    EXPECT_EQ(LookRotation(origin), noRotation);
    EXPECT_EQ(Angle(origin, upAxis), 0);
    // With the limits the wrong way round, the lower one wins.
    EXPECT_EQ(Clamp(0, 5, 1), 5);
    EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    // Halves go to the even neighbour.
    EXPECT_THAT((std::array{RoundToInt(2.5f), RoundToInt(3.5f), RoundToInt(-2.5f)}), testing::ElementsAre(2, 4, -2));
}

}  // namespace
}  // namespace Engine
