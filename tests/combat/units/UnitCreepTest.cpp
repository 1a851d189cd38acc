/*
 * Drives creeps along routes and through fights, and checks their health, movement, rewards and
 * bookkeeping. Many tests write a route as scene text, use StartOn to put a creep on it through
 * Init, run the clock and compare positions or the global counters for life, coins and creeps.
 * Those counters start at 10 lives and 100 coins, so an expected value such as 8 or 105 is the
 * start plus what the creeps did. Others leave the creep on the arena's default route, whose end
 * is at x = 20, and place it at x = 19 to be close to arriving.
 */
#include "combat/Arena.h"
#include "combat/units/CreepSpriteAnimation.h"
#include "engine/physics/RigidBody.h"
#include "level/paths/Path.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

Path& PathOf(Arena& arena, const char* name) { return *arena.Find(name).GetComponent<Path>(); }

// Init is given 0 as its first argument, so health does not grow here: any growth factor to the
// power 0 is 1.
UnitCreep& StartOn(Arena& arena, const char* path, const std::string& fields = With("speed: 2")) {
    UnitCreep& creep = arena.Creep(fields);
    creep.Init(0, &PathOf(arena, path));
    return creep;
}

TEST(Creep, HealthGrowsWithWaveAndDifficultyAndNeverCompounds) {
    // Difficulty 7 lies outside the four known ones and falls back to the growth of 1.03. At that
    // rate 100 hp becomes 100 * 1.03^10, about 134.4.
    for (auto [difficulty, growth] : {std::pair{0, 1.03}, {1, 1.055}, {2, 1.08}, {3, 1.12}, {7, 1.03}}) {
        Arena arena({.saved = {{"difficulty", difficulty}}});
        UnitCreep& creep = arena.Creep();
        // The same creep goes through the three values in turn, as one reused from a pool would. A
        // value of zero or less leaves the template's 100, so the last round would show any growth
        // or 40 hp carried over from earlier ones.
        for (const float given : {-1.f, 40.f, 0.f}) {
            creep.ResetHP();
            creep.SetHP(given);
            creep.Init(10, creep.path);
            EXPECT_NEAR(creep.hp, (given > 0 ? given : 100) * std::pow(growth, 10), 0.01) << difficulty;
        }
    }
}

TEST(Creep, ItKeepsItsDistanceFromTheMiddleOfTheRoadRoundACorner) {
    Arena arena({.objects = R"(
- name: Bend
  Path: {waypointTList: [A, B, C], dynamicOffset: 0.4}
  children: [{name: A}, {name: B, position: [4, 0, 0]}, {name: C, position: [4, 0, 4]}])"});
    UnitCreep& creep = StartOn(arena, "Bend");
    const float offset = creep.pathOffset;
    // With an offset near zero the checks below would pass even for a creep that ignored it.
    ASSERT_GT(std::abs(offset), 0.01f);
    arena.Run(1);
    EXPECT_NEAR(creep.GetPos().z, offset, 1e-3);
    arena.Run(2);
    // Six units travelled at speed 2 put the creep 2 past the corner, now heading along z. Keeping
    // to the same side of the road turns an offset of +z on the first leg into -x on the second.
    EXPECT_NEAR(creep.GetPos().x, 4 - offset, 0.05);
    EXPECT_LT(Angle(creep.transform().forward(), forwardAxis), 2);
}

// No shipped route leaves a creep without points; should one, the warning says which creep, on which route, from where.
TEST(Creep, OneWithNoPointsToWalkToSaysWhereTheCreepAndItsRouteAreDescribed) {
    Arena arena({.objects = R"(
- name: Bend
  Path: {waypointTList: [A, B]}
  children: [{name: A}, {name: B, position: [4, 0, 0]}])"});
    UnitCreep& creep = StartOn(arena, "Bend");
    // Emptied by hand after Init, to bring about a state that a route does not produce by itself.
    creep.subPath.clear();
    arena.RunFrames(1);
    ASSERT_THAT(arena.Problems(), testing::Not(IsEmpty()));
    EXPECT_THAT(arena.Problems().front(),
                testing::MatchesRegex("no subpath\\? The creep \".+\" of Arena:1 has no points to walk to on the route "
                                      "\"Bend\" of content/scenes/InPlace1\\.yaml:[0-9]+"));
}

TEST(Creep, WhileItsLastAnimationPlaysItIsNeitherHitNorCountedAgain) {
    for (const bool arrives : {true, false}) {
        Arena arena;
        UnitTower& killer = arena.TowerTemplate(With("damageMin: 500, damageMax: 500"));
        UnitCreep& creep = arena.Creep("lifeLostOnDestination: 2, " + With("speed: 5"), {19, 0, 0});
        creep.animator = &creep.object().AddComponent<Animator>();
        // One clip of 2 seconds serves for both endings. It keeps the creep's object active past
        // the first second, so the second strike and the call to Destroyed reach a creep that is
        // already finished.
        creep.clipDestination = creep.clipDestroyed = std::make_shared<AnimationClip>(AnimationClip{.length = 2});
        if (!arrives) Arena::Strike(killer, creep);
        arena.Run(1);
        ASSERT_TRUE(creep.object().activeSelf());
        Arena::Strike(killer, creep);
        creep.Destroyed(true);
        arena.Run(1.5);

        EXPECT_FALSE(creep.object().activeSelf());
        // Arriving costs 2 of 10 lives and earns nothing; being killed earns 5 coins and costs no
        // life. A second count would show as 6 lives or 110 coins.
        EXPECT_EQ(GameControl::GetLife(), arrives ? 8 : 10);
        EXPECT_EQ(Arena::Coins(), arrives ? 100 : 105);
        // The wave's count must come down exactly once too.
        EXPECT_EQ(SpawnManager::instance->waveList[0].activeUnitCount, 0);
    }
}

TEST(Creep, EveryLapOfALoopCostsLife) {
    for (const bool warps : {true, false}) {
        Arena arena({.objects = fmt::format(R"(
- name: Ring
  Path: {{waypointTList: [A, B], loop: true, warpToStart: {}}}
  children: [{{name: A}}, {{name: B, position: [2, 0, 0]}}])",
                                            warps)});
        StartOn(arena, "Ring");
        arena.Run(3.6);
        // The leg of 2 units takes one second. A creep that warps back arrives after 1, 2 and 3
        // seconds and costs 3 lives; one that walks back arrives after 1 and 3 and costs 2.
        EXPECT_EQ(GameControl::GetLife(), warps ? 7 : 8);
        EXPECT_EQ(Arena::CreepCount(), 1);
        // A creep still going round keeps its wave from counting as finished.
        EXPECT_FALSE(SpawnManager::instance->waveList[0].clean);
    }
}

// Stem is a single point at the origin from which two routes leave. Short ends 6 units away and
// Long 9, so an open Short is preferred.
const char* const forkedRoad = R"(
- {name: Stem, Path: {waypointTList: [.], nextPath: [Short, Long]}}
- name: Short
  Path: {waypointTList: [A, B]}
  children: [{name: A, position: [2, 0, 0]}, {name: B, position: [6, 0, 0]}]
- name: Long
  Path: {waypointTList: [A, B]}
  children: [{name: A, position: [0, 0, 2]}, {name: B, position: [0, 0, 9]}])";

// The distances to the end are worked out again after a change, so that the choice at a fork takes
// the block into account. Adding and removing use the same number, so one undoes the other.
void SetBlocked(Path& path, bool blocked) {
    blocked ? path.AddBlockSec(1) : path.RemoveBlockSec(1);
    Path::UpdateDistToEndOnAllPath();
}

TEST(Creep, WithNoWayOpenItWaitsAndThenGoesOn) {
    Arena arena({.objects = forkedRoad});
    SetBlocked(PathOf(arena, "Short"), true);
    SetBlocked(PathOf(arena, "Long"), true);
    UnitCreep &waiting = StartOn(arena, "Stem"), &turned = StartOn(arena, "Stem");
    // Turning back at the fork must not move the creep either, as there is nothing behind it to
    // walk to.
    turned.Reverse();
    arena.Run(2);
    EXPECT_THAT((std::vector{waiting.GetPos(), turned.GetPos()}), Each(origin));

    SetBlocked(PathOf(arena, "Long"), false);
    // Long is 9 units, or 4.5 seconds at speed 2, so five seconds bring both creeps to its end and
    // cost one life each.
    arena.Run(5);
    EXPECT_EQ(GameControl::GetLife(), 8);
    EXPECT_THAT(arena.Problems(), IsEmpty());
}

TEST(Creep, TurnedBackItRetracesItsWayToTheForkUnlessItFliesOver) {
    Arena arena({.objects = forkedRoad});
    UnitCreep &walker = StartOn(arena, "Stem"), &flyer = StartOn(arena, "Stem", "flying: true, " + With("speed: 2"));
    // Both creeps are now 4 units along Short, which is 6 long.
    arena.Run(2);
    walker.Reverse();
    flyer.Reverse();
    SetBlocked(PathOf(arena, "Short"), true);
    // The walker needs 2 seconds back to the fork and has 2 left to set out on Long. The flyer
    // ignores the turn and the block, and finishes its last 2 units in one second.
    arena.Run(4);
    EXPECT_TRUE(flyer.IsDestroyed());
    EXPECT_EQ(walker.path, &PathOf(arena, "Long"));
    EXPECT_FALSE(walker.reverse);
    // A creep must leave the path's list whether it went back to the fork or reached the end.
    EXPECT_THAT(PathOf(arena, "Short").creepOnPath, IsEmpty());
}

TEST(Creep, AGunnerStandsForItsShotsAndThenWalksOnForAWhile) {
    Arena arena;
    UnitTower& tower = arena.Tower("towerType: Block");
    UnitCreep& gunner = arena.Creep("creepType: Turret, shootObject: Instant, stopToAttack: true, " +
                                    With("speed: 0.1, cooldown: 0.5"));
    arena.Run(1.9);
    // Three shots of 2 damage, half a second apart, are fired from a standstill.
    EXPECT_EQ(tower.hp, 94);
    EXPECT_LT(gunner.GetPos().x, 0.01);
    arena.Run(2.5);
    EXPECT_EQ(tower.hp, 94);
    // At speed 0.1 a distance of 0.24 means about 2.4 seconds of walking, during which the tower
    // loses nothing. The next shot comes after that walk.
    EXPECT_NEAR(gunner.GetPos().x, 0.24, 0.02);
    arena.Run(0.3);
    EXPECT_EQ(tower.hp, 92);
}

TEST(Creep, AnAreaCreepWearsDownTheTowersAroundIt) {
    Arena arena;
    // Held as a Ref because the tower is destroyed during the run, after which the Ref tests
    // false. Two hits of 2 finish its 3 hp and leave the near tower at 96.
    const Ref weak = &arena.Tower("towerType: Block, " + With("hp: 3"));
    UnitTower &near = arena.Tower("towerType: Block", {1, 0, 1}), &far = arena.Tower("towerType: Block", {0, 0, 3});
    arena.Creep("creepType: AOE");
    arena.Run(2.2);
    EXPECT_FALSE(weak);
    EXPECT_THAT((std::vector{near.hp, far.hp}), ElementsAre(96, 100));
}

// Two creeps made from this share prefabID 7, which makes them alike, so their effects do not add
// up. Effect 4 doubles damage, from 2 to 4 for a plain creep.
const std::string support = "prefabID: 7, creepType: Support, " + With("effectOnHitIDList: [4], cooldown: 0.1");

TEST(Creep, ABuffLastsUntilTheLastLikeSupportIsGone) {
    // Walking out of reach, arriving at the end and being destroyed must all release the buff.
    const std::function<void(UnitCreep&)> waysToGo[] = {[](UnitCreep& creep) {
                                                            creep.transform().SetPosition({5, 0, 0});
                                                        },
                                                        [](UnitCreep& creep) {
                                                            creep.transform().SetPosition({20, 0, 0});
                                                        },
                                                        [](UnitCreep& creep) { creep.Destroyed(true); }};
    for (const auto& go : waysToGo) {
        Arena arena;
        UnitCreep &creep = arena.Creep("", {19, 0, 0}), &one = arena.Creep(support, {19, 0, 0}),
                  &other = arena.Creep(support, {19, 0, 0});
        arena.Run(0.3);
        // A support does not receive the buff from itself or from its like.
        EXPECT_EQ(one.GetDamageMin(), 2);
        go(one);
        arena.Run(2);
        // The other support still holds the buff two seconds after the first has gone.
        EXPECT_EQ(creep.GetDamageMin(), 4);
        go(other);
        arena.Run(0.2);
        EXPECT_EQ(creep.GetDamageMin(), 2);
    }
}

TEST(Creep, OneThatArrivesTakesNoEffectOrLinkBackToItsPool) {
    Arena arena;
    UnitCreep &creep = arena.Creep("", {19, 0, 0}), &guardian = arena.Creep(support, {19, 0, 0});
    arena.Run(0.3);
    Arena::Afflict(creep, Arena::slow);
    // At x = 20 the creep has arrived, with a slowing effect and a support link still on it.
    // Whatever remained would reappear on the next creep taken from the pool.
    creep.transform().SetPosition({20, 0, 0});
    arena.RunFrames();
    EXPECT_THAT(creep.allEffectList, IsEmpty());
    EXPECT_EQ(creep.object().childCount(), 0);
    EXPECT_THAT(creep.supportSrcList, IsEmpty());
    // The link is kept at both ends, so the guardian has to forget the creep as well.
    EXPECT_THAT(guardian.supportTgtList, IsEmpty());
}

TEST(Creep, ItsOffspringTakeTheirShareWithoutSpoilingThePool) {
    Arena arena;
    arena.CreepTemplate(With("hp: 8, speed: 3"), "Young");
    // The young get a quarter of the parent's 100 hp, not of their own 8, while the negative
    // mulSpd leaves their own speed of 3.
    arena.Creep("spawnOnDestroyed: Young, sodCount: 2, sodOverride: {mulHP: 0.25, mulSpd: -1}", {5, 0, 0}).Destroyed();
    ASSERT_EQ(Arena::CreepCount(), 2);
    UnitCreep& young = *SpawnManager::GetActiveUnitList()[0]->GetCreep();
    EXPECT_EQ(young.hp, 25);
    EXPECT_EQ(young.GetSpeed(), 3);
    EXPECT_NEAR(young.GetPos().x, 5, 0.5);
    // The reward of 5 is shared between two and rounded down to 2. Resetting must bring back 5,
    // which shows that the template's value was not overwritten.
    EXPECT_THAT(young.rscGainOnDestroyed, ElementsAre(2, 0));
    young.ResetRscGainOnDestroy();
    EXPECT_THAT(young.rscGainOnDestroyed, ElementsAre(5, 0));
}

TEST(Creep, ASpawnerBreedsOnEveryCooldown) {
    Arena arena;
    arena.CreepTemplate("", "Young");
    arena.Creep("creepType: Spawner, spawnerPrefab: Young, spawnerCount: 3");
    // A spawner without a prefab must simply breed nothing.
    arena.Creep("creepType: Spawner");
    arena.Run(2.5);
    // Two spawners and two broods of three make 8, and the young count towards the wave as well.
    EXPECT_EQ(Arena::CreepCount(), 8);
    EXPECT_EQ(SpawnManager::instance->waveList[0].activeUnitCount, 8);
}

TEST(CreepSprite, ItsSequenceFollowsItsHeading) {
    using enum CreepSpriteAnimation::_2DDir;
    // A direction covers 45 degrees around its heading and includes its upper edge: 22.5 is still
    // N and 67.5 still NE. Angles below zero wrap round, so -10 is N.
    for (auto [yaw, direction] : {std::pair{22.5f, N}, {67.5f, NE}, {180, S}, {300, NW}, {338, N}, {-10, N}})
        EXPECT_EQ(CreepSpriteAnimation::DirectionOf(yaw), direction) << yaw;

    Arena arena;
    SceneObject& creep = arena.Creep().object();
    const auto& renderer = creep.AddComponent<SpriteRenderer>();
    // East is the one list filled, because the creep walks along +x. The reference lets the checks
    // below compare with the component's own sprites.
    auto& frames = creep.AddComponent<CreepSpriteAnimation>().spriteList_E;
    frames = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    arena.Run(0.06);
    EXPECT_EQ(renderer.sprite, frames[1]);
    arena.Run(0.1);
    // With two frames the sequence wraps back to the first.
    EXPECT_EQ(renderer.sprite, frames[0]);
}

TEST(PullArea, ItDrawsInTaggedCreepsWhileTheyAreInside) {
    // The three bodies tell apart what is needed to be drawn in: Pulled has both the tag and a
    // RigidBody, Bodiless lacks the body and must be passed over, Other lacks the tag and must not
    // move.
    Arena arena({.objects = R"(
- {name: Area, SphereCollider: {radius: 3, isTrigger: true}, TornadoPull: {tornadoCentre: ., pullforce: 500, refreshRate: 0.1}}
- {name: Pulled, tag: creep, position: [0, 0, 2], SphereCollider: {}, RigidBody: {}}
- {name: Bodiless, tag: creep, position: [0, 0, 2], SphereCollider: {}}
- {name: Other, position: [0, 0, 2], SphereCollider: {}, RigidBody: {}})"});
    const RigidBody& pulled = *arena.Find("Pulled").GetComponent<RigidBody>();
    arena.Run(0.5);
    EXPECT_NEAR(pulled.velocity().z, -1.1, 0.21);
    EXPECT_EQ(arena.Find("Other").transform().position().z, 2);

    pulled.transform().SetPosition({0, 0, 30});
    // The area has to notice that the creep left its radius of 3 before the velocity is read; from
    // then on it must stay exactly the same.
    arena.RunFrames(2);
    const Vec3 velocity = pulled.velocity();
    arena.Run(0.5);
    EXPECT_EQ(pulled.velocity(), velocity);
}

}  // namespace
}  // namespace Garvek
