/*
 * Checks what towers and creeps have in common: how their stats are read and corrected, how they
 * choose a target, and how they fire and aim. The first tests load templates and look at the
 * resulting stats, at withheld components and at logged problems. The later ones place units, run
 * the clock and infer from lost hp who was attacked and how often, at 10 damage an attack and
 * about one attack a second.
 */
#include "combat/Arena.h"
#include "combat/shots/ShootObject.h"
#include "engine/assets/Templates.h"

namespace Garvek {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(Unit, StatsThatMustBePositiveAreCorrectedForTheKindsThatUseThem) {
    Arena arena;
    const std::string zeros = With("hp: 0, cooldown: 0, hit: 0");
    const Stats& support = arena.Tower("towerType: Support, " + zeros).statsList[0];
    // A support tower keeps its cooldown and hit of 0, as it does not attack; just its hp is
    // raised to 1.
    EXPECT_THAT((std::vector{support.hp, support.cooldown, support.hit}), ElementsAre(1, 0, 0));
    const Stats& turret = arena.Tower(zeros, {5, 0, 5}).statsList[0];
    EXPECT_THAT((std::vector{turret.hp, turret.cooldown, turret.hit}), Each(1));
    EXPECT_TRUE(arena.Logged("Unit cooldown is set to equal or less than 0. Adjust it to 1 instead"));
    // A list given empty holds no level to correct: the tower is left out.
    arena.TowerTemplate("statsList: []", "Empty");
    EXPECT_TRUE(arena.Logged("statsList: expected at least one entry"));
}

TEST(Unit, ALevelInContentKeepsWhatItDoesNotChange) {
    Arena arena;
    const auto& levels = arena.TowerTemplate("statsList: {level2: {hp: 150}, level3: {damageMax: 30}}").statsList;
    ASSERT_EQ(levels.size(), 3u);
    // A level starts as a copy of the one before. Level 3 names damageMax alone, so it takes hp
    // 150 from level 2 and damageMin 10 from the first.
    EXPECT_THAT((std::vector{levels[2].hp, levels[2].damageMin, levels[2].damageMax}), ElementsAre(150, 10, 30));
    // Level 3 without a level 2 leaves a gap with nothing to copy from, and is refused.
    EXPECT_THROW(arena.TowerTemplate("statsList: {level3: {hp: 150}}"), ContentError);
}

// A creep that shoots with no shot spawned nothing on each attack, with a warning that named no file, over and over.
TEST(Unit, ACreepThatShootsWithoutAShotIsLeftOutWithItsFile) {
    // The flag is true where the unit is to be kept, including kinds that need no shot, such as
    // AOE. False expects the component to be withheld and reported.
    for (const auto& [unit, shoots] : std::vector<std::pair<std::string, bool>>{
             {"UnitCreep: {creepType: Turret}", false},
             {"UnitCreep: {creepType: Turret, shootObject: /fixture/Shot}", true},
             {"UnitCreep: {creepType: AOE}", true},
             {"UnitCreep: {}", true},
             {"UnitTower: {}", true},  // left out of the tower database, whose test says so
         }) {
        TestGame game({.files = {{"templates/Armed.yaml", unit}}});
        const SceneObject& armed = LoadTemplate("Armed");
        // A withheld component is still listed on its object, so the count is 1 in both cases.
        ASSERT_EQ(armed.components().size(), 1u) << unit;
        EXPECT_EQ(armed.components().front()->withheld(), !shoots) << unit;
        const testing::Matcher<std::string> said =
            testing::AllOf(testing::HasSubstr("content/templates/Armed.yaml:1: the UnitCreep"),
                           testing::HasSubstr("lacks shootObject, for a creep that shoots"));
        if (shoots)
            EXPECT_THAT(game.Problems(), testing::IsEmpty()) << unit;
        else
            EXPECT_THAT(game.Problems(), testing::Contains(said)) << unit;
    }
}

TEST(Targeting, EachModeGroupAndConePicksItsCreep) {
    // The number is the index of the expected creep in the array below, or -1 for none. Without a
    // targetingDir the cone faces +z, away from the creeps; turned by 180 degrees it holds those
    // at x = 5 and 4.5, and the first has more hp.
    const std::pair<std::string, int> cases[] = {
        {"targetMode: NearestToDestination", 2},
        {"targetMode: NearestToSelf", 1},
        {"targetMode: MostHP", 0},
        {"targetMode: LeastHP", 3},
        {"targetMode: LeastHP, targetGroup: Ground", 1},
        {"targetMode: MostHP, targetGroup: Air", 3},
        {"targetMode: MostHP, targetingFov: 90, targetingDir: 180", 1},
        {"targetingFov: 90", -1},
    };
    for (const auto& [fields, chosen] : cases) {
        Arena arena;
        UnitTower& tower = arena.Tower(fields, {5, 0, 1});
        // Shield counts towards hp: 60 + 50 makes this creep the strongest, ahead of the plain
        // 100.
        Unit* creeps[] = {&arena.Creep(With("hp: 60, sh: 50"), {3.8f, 0, 0}), &arena.Creep(With("hp: 70"), {5, 0, 0}),
                          &arena.Creep("", {6.5f, 0, 0}),
                          &arena.Creep("flying: true, " + With("hp: 50"), {4.5f, 0, 0})};
        // Out of range, or its 1 hp would win both LeastHP cases.
        arena.Creep(With("hp: 1"), {7.1f, 0, 0});
        arena.RunFrames();
        // The frames above may already have given the tower a target, so it is cleared to make the
        // scan choose afresh.
        tower.attackTarget = nullptr;
        tower.ScanForTarget();
        EXPECT_EQ(tower.attackTarget.get(), chosen < 0 ? nullptr : creeps[chosen]) << fields;
    }
}

TEST(Targeting, ATargetIsKeptUnlessEveryAttackChoosesAgain) {
    for (const bool choosesAgain : {false, true}) {
        Arena arena;
        arena.Tower(fmt::format("targetMode: LeastHP, resetTargetOnAttack: {}", choosesAgain));
        UnitCreep& first = arena.Creep();
        arena.Run(0.5);
        UnitCreep& weaker = arena.Creep(With("hp: 50"));
        arena.Run(1);
        // The first attack comes before the weaker creep exists. The second goes to the same
        // creep, leaving 80, or to the newcomer, leaving 90 and 40.
        EXPECT_EQ(first.hp, choosesAgain ? 90 : 80);
        EXPECT_EQ(weaker.hp, choosesAgain ? 40 : 50);
    }
}

TEST(Targeting, OnlyTheLastShotOfAVolleyCarriesTheAttack) {
    Arena arena;
    arena.Tower("shootPoint: [., ., .], shootPointSpacing: 0.2");
    UnitCreep& creep = arena.Creep();
    // Shots leave at about 0, 0.2 and 0.4 seconds, so two have gone by now without doing harm. The
    // third brings the damage of one attack, 90 and not 70.
    arena.Run(0.36);
    EXPECT_EQ(creep.hp, 100);
    arena.Run(0.5);
    EXPECT_EQ(creep.hp, 90);
}

TEST(Aiming, ASlowTurretFiresOnlyOnceItHasTurnedAndItsBarrelAlonePitches) {
    Arena arena;
    const SceneObject& prefab = arena.Shelve(R"({use: Tower, children: [{name: Turret, children: [{name: Barrel}]}],
        UnitTower: {shootObject: Instant, turretPivot: Turret, barrelPivot: Barrel, snapAiming: false, aimSpeed: 4}})");
    // From here the creep is one unit along +x and one unit up, so full aim means a yaw of 90 and
    // a pitch of 45 degrees.
    UnitTower& tower = arena.Place(*prefab.GetComponent<UnitTower>(), {4, 0, 0});
    UnitCreep& creep = arena.Creep("", {5, 1, 0});
    const Transform& turret = tower.turretPivot->transform();
    ASSERT_TRUE(arena.RunUntil([&] { return creep.hp < 100; }));
    // The shot goes off a few degrees before the turn is complete, so close is good enough to
    // fire.
    EXPECT_NEAR(turret.eulerAngles().y, 86, 1.5);
    // The turret turns about the vertical and stays level; the height is left to the barrel.
    EXPECT_NEAR(turret.forward().y, 0, 1e-4);
    EXPECT_LT(Angle(tower.barrelPivot->transform().forward(), Vec3(1, 1, 0)), 5);
}

}  // namespace
}  // namespace Garvek
