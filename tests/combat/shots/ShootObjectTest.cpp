/*
 * Fires shots of several kinds from a tower at creeps and checks when they land, whom they hit and
 * what they draw. Gunner shelves a shot template made from the fields a test passes in, then
 * builds a tower whose cooldown of 99 keeps a second shot out of the run. The tests advance the
 * arena's clock and read hp, which starts at 100 and drops by 10 for a hit, or look up the flying
 * shot or its line in the scene.
 */
#include "combat/Arena.h"
#include "combat/shots/ShootObject.h"
#include "engine/render/LineRenderer.h"

namespace Garvek {
namespace {

using testing::Each;
using testing::ElementsAre;

/// A tower that fires one such shot, with two lines to draw on, at the first creep to come.
UnitTower& Gunner(Arena& arena, const std::string& shot, Vec3 at = {0, 0, 4}) {
    // Shelved before the tower is made, because the tower's own description refers to the template
    // by the name Shot.
    arena.Shelve("{name: Shot, LineRenderer: {}, children: [{name: Second, LineRenderer: {}}], ShootObject: {" + shot +
                 "}}");
    return arena.Tower("shootObject: Shot, " + With("attackRange: 5, aoeRange: 1, cooldown: 99, sellDuration: 0"), at);
}

TEST(Shot, EachKindLandsInItsTimeEvenIfItsTowerIsGone) {
    // The first shot covers 4 units at speed 5, which would take 0.8 seconds to the creep's
    // centre; 0.76 means that it lands slightly before it. Lightning with two renderers is
    // expected in half the time of one.
    const std::pair<const char*, double> kinds[] = {
        {"speed: 5, elevation: 0", 0.76},
        {"type: Beam, lines: [.]", 0.5},
        {"type: Effect, effectDuration: 0.3, attachToShootPoint: true", 0.3},
        {"type: Lightning, lightningRenderers: [.]", 0.25},
        {"type: Lightning, lightningRenderers: [., Second]", 0.125},
        {"type: Lightning", 0.25},
        {"type: Lightning, lightningRenderers: [.], arcLength: 0, maxLgtDist: 0", 0.25},
    };
    for (const auto& [shot, seconds] : kinds) {
        for (const bool sold : {false, true}) {
            Arena arena;
            UnitTower& tower = Gunner(arena, shot);
            UnitCreep &target = arena.Creep(), &neighbour = arena.Creep();
            // The shot has to be in the air before the sale, since a sold tower fires no more.
            // With sellDuration 0 the tower is gone long before the shot lands.
            arena.RunFrames();
            const double firedAt = Time::PreciseNow();
            if (sold) tower.Sell();
            ASSERT_TRUE(arena.RunUntil([&] { return target.hp < 100; }, 2)) << shot;
            EXPECT_NEAR(Time::PreciseNow() - firedAt, seconds, 0.03) << shot;
            // Both creeps stand on the same spot, within the aoeRange of 1, so one shot takes 10
            // from both.
            EXPECT_THAT((std::vector{target.hp, neighbour.hp}), Each(90)) << shot;
        }
    }
}

TEST(Shot, AtPointBlankItStillHits) {
    for (const char* shot : {"falloffRange: 0", "type: Beam", "type: Effect", "type: Lightning, timeOfZap: 0"}) {
        Arena arena;
        const UnitTower& tower = Gunner(arena, shot, origin);
        // Tower and creep share the origin and the creep has no radius, so the distance to cover
        // is zero. A division by it would give an angle that is not a number and fail the check
        // for 0.
        UnitCreep& target = arena.Creep("unitRadius: 0");
        arena.Run(1);
        EXPECT_EQ(target.hp, 90) << shot;
        EXPECT_EQ(tower.shootObject->GetElevationAngle(origin, origin), 0);
    }
}

TEST(Shot, WhenItsTargetDiesItFliesOnAndHitsNothing) {
    Arena arena;
    Gunner(arena, "speed: 5");
    UnitCreep& target = arena.Creep();
    // After 0.4 seconds at speed 5 the shot is about halfway along its 4 units, near the top of
    // its arc.
    arena.Run(0.4);
    const ShootObject& shot = *Scene::FindComponent<ShootObject>();
    EXPECT_GT(shot.GetPos().y, 0.4) << "it arcs";
    // Added where the target stands, so it would lose hp if the shot still did area damage on
    // landing.
    UnitCreep& bystander = arena.Creep();
    target.Destroyed();
    ASSERT_TRUE(arena.RunUntil([&] { return shot.hit; }));
    EXPECT_LE(Length(shot.GetPos()), 0.1f);
    EXPECT_FALSE(shot.object().activeSelf());
    EXPECT_EQ(bystander.hp, 100);
}

TEST(Shot, TheArcGrowsWithTheDistance) {
    const ShootObject shot;
    // The pitch is flat at half a unit, steepest at 1 and 2, and flatter again at 4, where 26.565
    // degrees has a tangent of 0.5.
    for (auto [distance, pitch] : {std::pair{0.5f, 0.f}, {1, -45}, {2, -45}, {4, -26.565f}})
        EXPECT_NEAR(shot.GetElevationAngle(origin, {distance, 0, 0}), pitch, 0.01) << distance;
}

TEST(Shot, ABeamReachesTheTargetsSurfaceAndNarrows) {
    Arena arena;
    Gunner(arena, "type: Beam, lines: [.], beamDuration: 1, startWidth: 2");
    arena.Creep();
    arena.Run(0.76);
    const LineRenderer& line = *Scene::FindComponent<LineRenderer>();
    // The beam stops 0.25 short of the creep's centre, on the side facing the tower. A width
    // shrinking evenly from 2 to 0 in one second is about 2 * 0.24 = 0.48 after 0.76.
    EXPECT_THAT(line.points, ElementsAre(Vec3(0, 0, 4), Vec3(0, 0, 0.25f)));
    EXPECT_NEAR(line.widthMultiplier, 0.5, 0.05);
}

// A beam or a bolt with nothing to draw on hits unseen: said where the shot is described, once for all its copies.
TEST(Shot, ABeamWithNoLineToDrawOnIsSaidOnceWithItsPlace) {
    for (const auto& [kind, said] :
         {std::pair{"Beam", "Beam type shoot-object hasn't been assigned any LineRenderer"},
          {"Lightning", "Lightning type shoot-object hasn't been assigned any LineRenderer"}}) {
        Arena arena;
        arena.Shelve(fmt::format("{{name: Shot, ShootObject: {{type: {}, beamDuration: 0.5}}}}", kind));
        const UnitTower& gunner = arena.TowerTemplate("shootObject: Shot, " + With("attackRange: 5, cooldown: 99"));
        // Two towers fire copies of the same template, while ElementsAre with a single matcher
        // accepts exactly one message.
        for (const float x : {-1.f, 1.f}) arena.Place(gunner, {x, 0, 2});
        arena.Creep();
        arena.Run(1);
        EXPECT_THAT(arena.Problems(), ElementsAre(testing::MatchesRegex(fmt::format(".+:[0-9]+: {}", said)))) << kind;
    }
}

}  // namespace
}  // namespace Garvek
