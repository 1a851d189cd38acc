/*
 * Tests how an attack is worked out and then applied. AttackInfo settles effect, critical hit,
 * damage and miss when it is built, for which templates out of play are enough. Tests of the
 * outcome strike a spawned creep and read its shield, health and floating texts.
 */
#include "combat/Arena.h"
#include "combat/attacks/DamageTable.h"
#include "engine/core/Random.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

TEST(Attack, DamageIsRolledThenWeighedByCriticalHitArmourAndReduction) {
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Armour and reduction
    // multiply afterwards and aren't rounded: 10 * 0.5 * 0.8 = 4.
    const struct {
        const char *attacker, *target;
        float damage;
    } cases[] = {
        {"damageMin: 2.5, damageMax: 2.5", "", 2},
        {"damageMin: 3.5, damageMax: 3.5", "", 4},
        {"critChance: 1, critMultiplier: 2", "critReduc: 1000000", 20},
        {"critChance: 1, critMultiplier: 2", "critReduc: .inf", 0},
        {"", "armorType: 1, dmgReduc: 0.2", 4},
        {"damageType: 1", "armorType: 1", 20},
    };
    Arena arena;
    for (const auto& [attacker, target, damage] : cases) {
        const AttackInfo attack(arena.TowerTemplate(With(attacker)), arena.CreepTemplate(With(target)), true);
        EXPECT_FLOAT_EQ(attack.damage, damage) << attacker << " on " << target;
    }
}

TEST(Attack, DiceFallInTheOrderEffectCriticalDamageHit) {
    Arena arena;
    UnitTower& tower = arena.TowerTemplate(
        With("effectOnHitIDList: [1], effectOnHitChance: 0.5, critChance: 0.4, critMultiplier: 3, damageMax: 90"));
    UnitCreep& creep = arena.CreepTemplate(With("dodge: 0.3"));
    for (int i = 0; i < 30; ++i) {
        // A copy of the game's generator, taken before the attack is built, yields the same
        // numbers again. One draw more, fewer or in another order inside AttackInfo shifts the
        // rest and fails the test.
        Random dice = Random::Game();
        const AttackInfo attack(tower, creep, true);
        EXPECT_EQ(attack.UseEffect(), dice.Value() < 0.5f);
        EXPECT_EQ(attack.critical, dice.Value() < 0.4f);
        EXPECT_EQ(attack.damage, Round(dice.Range(10.f, 90.f)) * (attack.critical ? 3 : 1));
        EXPECT_EQ(attack.hit, dice.Value() < 0.7f);
    }
}

TEST(Attack, TheShieldTakesItFirstAndGrowsBackOnlyAfterAPause) {
    Arena arena;
    UnitTower& tower = arena.TowerTemplate(With("damageMin: 7, damageMax: 7"));
    UnitCreep& creep = arena.Creep(With("sh: 10, shRegen: 2, shStagger: 3, dmgReduc: 0.2"));
    Arena::Strike(tower, creep);
    EXPECT_EQ(creep.hp, 100);
    arena.Run(2);
    Arena::Strike(tower, creep);
    // Each hit is 7 * 0.8 = 5.6. The first leaves 4.4 of the shield; the second uses that up and
    // takes the other 1.2 from the health.
    EXPECT_FLOAT_EQ(creep.hp, 98.8f);
    EXPECT_THAT(arena.texts, ElementsAre("5.6", "5.6"));
    arena.Run(2.9);
    EXPECT_EQ(creep.sh, 0);
    // Four seconds after the last hit, the pause of 3 has left one second of growth at 2.
    arena.Run(1.1);
    EXPECT_NEAR(creep.sh, 2, 0.1);
}

TEST(Attack, AMissDoesNoDamageButLeavesItsEffects) {
    Arena arena;
    UnitCreep& creep = arena.Creep(With("dodge: 1"));
    Arena::Strike(arena.TowerTemplate(With("effectOnHitIDList: [2]")), creep);
    EXPECT_EQ(creep.hp, 100);
    EXPECT_TRUE(creep.IsStunned());
    EXPECT_THAT(arena.texts, ElementsAre("missed"));
}

TEST(Attack, HealingStopsAtFullHealth) {
    Arena arena;
    UnitCreep& creep = arena.Creep();
    creep.hp = 97;
    Arena::Strike(arena.TowerTemplate(With("damageMin: -5, damageMax: -5")), creep);
    EXPECT_EQ(creep.hp, 100);
    // The text names the whole heal, though just 3 of the 5 points had room.
    EXPECT_THAT(arena.texts, ElementsAre("+5"));
}

TEST(Attack, OnlyATowerSplashesAndHitsEachCreepOnce) {
    Arena arena;
    UnitCreep &target = arena.Creep(), &near = arena.Creep("", {1.2f, 0, 0}), &far = arena.Creep("", {1.3f, 0, 0});
    Arena::Strike(arena.TowerTemplate(With("aoeRange: 1")), target);
    // The target lies within its own splash, so a second hit would show as 80. The reach goes
    // slightly beyond aoeRange: 1.2 is hit, 1.3 is not.
    EXPECT_THAT((std::vector{target.hp, near.hp, far.hp}), ElementsAre(90, 90, 100));
    Arena::Strike(arena.CreepTemplate(With("aoeRange: 1")), target);
    EXPECT_THAT((std::vector{target.hp, near.hp}), ElementsAre(88, 90));
}

TEST(DamageTable, APairThatItLacksCountsOnce) {
    Arena arena;
    // Pairs outside the table give 1, whereas the damage type -1 gets the 0.5 that the default
    // type has against armour 1.
    for (auto [armor, damage, factor] : {std::tuple{1, -1, 0.5f}, {1, 2, 1}, {3, 0, 1}, {2, 0, 3}, {2, 1, 1}})
        EXPECT_EQ(DamageTable::GetModifier(armor, damage), factor) << armor << " " << damage;
}

}  // namespace
}  // namespace Garvek
