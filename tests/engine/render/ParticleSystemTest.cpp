/*
 * Checks how many particles an emitter has, where they are and what stopping it does. Open builds
 * a scene with one emitter from its text fields and keeps a pointer to it. After lets time pass
 * and then asks that emitter for its living particles, so Open must come first.
 */
#include "engine/render/ParticleSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Open(std::string_view fields) {
        app.OpenObjects(fmt::format("- {{name: Emitter, ParticleSystem: {{{}}}}}", fields));
        system = app.Find("Emitter").GetComponent<ParticleSystem>();
        system->SetEnabled(false);
        system->SetEnabled(true);
        return *system;
    }

    std::vector<Particle> After(double seconds) {
        app.Run(seconds);
        std::vector<Particle> living;
        system->Advance(living);
        return living;
    }

    TestApp app;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, HasTheSameNumberWhetherOrNotItWasWatched) {
    struct Case {
        const char* fields;
        double seconds;
        std::size_t living;
    };
    // The counts rest on a lifetime of 1 second where none is given. At 10 a second, births fall
    // at 0, 0.1 and so on, so 5 live at 0.44; at 9.04 those born from 8.1 to 9.0 remain, which is
    // 10. A lifetime of 0 means no end.
    for (const auto& [fields, seconds, living] : {Case{"burst: 5", 0.5, 5},
                                                  {"burst: 5", 1.1, 0},
                                                  {"burst: 5, delay: 1", 0.5, 0},
                                                  {"burst: 1, lifetime: 0", 9, 1},
                                                  {"rate: 10", 0.44, 5},
                                                  {"rate: 10", 9.04, 10},
                                                  {"rate: 10, prewarm: true", 0.04, 10},
                                                  {"rate: 10, duration: 0.25", 0.9, 3}}) {
        Open(fields);
        EXPECT_EQ(After(seconds).size(), living) << fields;
        Open(fields);
        // Makes 22 looks for 0.44 seconds, rounded because the quotient may fall just beside a
        // whole number.
        for (int look = 0; look < RoundToInt(static_cast<float>(seconds / 0.02)); ++look) After(0.02);
        EXPECT_EQ(After(0).size(), living) << fields << ", watched";
    }
}

TEST_F(ParticleSystemTest, MovesAsItsFieldsSay) {
    const std::string shot = "burst: 1, lifetime: 9, shape: Cone, angle: 0, speed: 2, ";
    // After 1 second, gravity has moved the particle by -4 / 2 = -2, and drag has all but ended
    // its flight at 2 / 20 = 0.1. The floor halts only the fall, so z still reaches 2.
    for (const auto& [fields, place] : {std::pair{"gravity: 4", Vec3(0, -2, 2)},
                                        {"drag: 20", Vec3(0, 0, 0.1f)},
                                        {"wind: [3, 0, 0]", Vec3(3, 0, 2)},
                                        {"gravity: 4, floor: -0.5", Vec3(0, -0.5f, 2)}}) {
        Open(shot + fields);
        EXPECT_LT(Distance(After(1).at(0).position, place), 1e-3f) << fields;
    }
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheEmitter) {
    for (const auto& [space, x] : {std::pair{"World", 0.f}, {"Local", 5.f}}) {
        ParticleSystem& emitter = Open(fmt::format("burst: 1, space: {}", space));
        After(0.1);
        emitter.transform().SetPosition({5, 0, 0});
        EXPECT_FLOAT_EQ(After(0.1).at(0).position.x, x) << space;
    }
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOnAndPlayingReplacesAMarker) {
    ParticleSystem& stream = Open("rate: 10");
    app.Run(0.44);
    stream.Stop();
    // Without the stop there would be 9 by now. The 5 count although nobody asked for them before
    // the stop.
    EXPECT_EQ(After(0.4).size(), 5u);

    ParticleSystem& marker = Open("burst: 1, lifetime: 0");
    After(1);
    marker.Stop();
    marker.startRotation = 2;
    // The old particle would never die by itself, so a Play that merely added one would leave two.
    marker.Play();
    const std::vector<Particle> living = After(1);
    ASSERT_EQ(living.size(), 1u);
    EXPECT_FLOAT_EQ(living[0].angle, 2);
}

}  // namespace
}  // namespace Engine
