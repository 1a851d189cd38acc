/*
 * Tests effects on units: how long they last, when a new one renews or joins an old one, and how
 * they change speed, health, shield and the power to act. Strike brings an effect through an
 * attack and so with a source, while Afflict puts it straight on the unit. The tests then run the
 * arena for seconds or frames and read the unit.
 */
#include "combat/Arena.h"
#include "combat/databases/Effect_DB.h"
#include "combat/databases/Perk_DB.h"

namespace Garvek {
namespace {

using testing::IsEmpty;

TEST(Effect, ASimilarSourceRenewsItUnlessItStacks) {
    Arena arena;
    UnitCreep& creep = arena.Creep(With("speed: 1"));
    const auto towerWith = [&](int id, int effect) -> UnitTower& {
        return arena.TowerTemplate(fmt::format("prefabID: {}, ", id) +
                                   With(fmt::format("effectOnHitIDList: [{}]", effect)));
    };
    Arena::Strike(towerWith(1, Arena::slow), creep);
    arena.Run(1.5);
    Arena::Strike(towerWith(1, Arena::slow), creep);
    arena.Run(1.5);
    // The slow lasts 2 seconds. At 3 seconds the first would be over, but the strike at 1.5 has
    // renewed it; had it been added instead, the speed would be 0.25.
    EXPECT_EQ(creep.GetSpeed(), 0.5f);

    // An effect of tower 1 is still running, so its stun merely renews that one and never takes
    // hold.
    Arena::Strike(towerWith(1, Arena::stun), creep);
    EXPECT_FALSE(creep.IsStunned()) << "the source alone decides";
    Arena::Strike(towerWith(2, Arena::slow), creep);
    Arena::Strike(towerWith(2, Arena::stackingSlow), creep);
    // Three slows now hold, one from tower 1 and two from tower 2, as the second of those stacks:
    // 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_EQ(creep.GetSpeed(), 0.125f);
}

TEST(Effect, ItsMarkIsWornUntilItEnds) {
    Arena arena;
    UnitCreep& creep = arena.Creep(With("speed: 1"));
    Arena::Afflict(creep, Arena::slow);
    arena.Run(1.9);
    EXPECT_EQ(creep.object().childCount(), 1);
    arena.Run(0.2);
    EXPECT_EQ(creep.object().childCount(), 0);
    EXPECT_EQ(creep.GetSpeed(), 1);
    // Two seconds at half speed make 1, and the last 0.1 second at full speed makes 1.1.
    EXPECT_NEAR(creep.GetPos().x, 1.1, 0.03);
}

TEST(Effect, AnImmuneUnitShowsAndSuffersNothing) {
    Arena arena;
    // The list holds ids of effects, and 1 is the slow.
    UnitCreep& creep = arena.Creep("effectImmunityList: [1]");
    Arena::Afflict(creep, Arena::slow);
    EXPECT_THAT(creep.allEffectList, IsEmpty());
    EXPECT_EQ(creep.object().childCount(), 0);
}

TEST(Effect, DamageOverTimeIsWeighedByArmourEatsTheShieldFirstAndKills) {
    Arena arena;
    UnitCreep& plated = arena.Creep(With("sh: 4.1, shRegen: 0, armorType: 1"));
    Arena::Afflict(plated, Arena::burn);
    Arena::Afflict(arena.Creep(With("hp: 3")), Arena::burn);
    arena.RunFrames(10);
    // Armour halves the burn to 4 in ten frames, which leaves 0.1 of the shield. The next 4 take
    // that 0.1 and then 3.9 from the health, hence 96.1.
    EXPECT_NEAR(plated.sh, 0.1, 1e-4);
    EXPECT_EQ(plated.hp, 100);
    arena.RunFrames(10);
    EXPECT_EQ(plated.sh, 0);
    EXPECT_NEAR(plated.hp, 96.1, 1e-3);
    // The second creep, with 3 HP and no armour, has died of its burn and paid its 5 coins.
    EXPECT_EQ(Arena::Coins(), 105);
}

TEST(Effect, RatesAreUnboundedButReductionAndDodgeAreNot) {
    Arena arena;
    UnitCreep& creep = arena.Creep();
    Arena::Afflict(creep, Arena::mend);
    arena.RunFrames(25);
    // Unlike healing by an attack, a rate carries health past its full value: the creep started at
    // 100 of 100.
    EXPECT_NEAR(creep.hp, 105, 1e-3);
    EXPECT_NEAR(creep.sh, 2.5, 1e-3);
    EXPECT_EQ(creep.GetDmgReduction(), 1);
    EXPECT_EQ(creep.GetDodge(), 0);
}

TEST(Effect, AStunnedUnitNeitherWalksNorShoots) {
    Arena arena;
    UnitTower& tower = arena.Tower();
    UnitCreep& creep = arena.Creep(With("speed: 1"));
    Arena::Afflict(tower, Arena::stun);
    Arena::Afflict(creep, Arena::stun);
    arena.Run(0.9);
    EXPECT_EQ(creep.GetPos().x, 0);
    EXPECT_EQ(creep.hp, 100);
    arena.Run(0.3);
    EXPECT_GT(creep.GetPos().x, 0);
    // The stun lasts about a second, so by 1.2 seconds the tower, with one shot a second, has had
    // time for one hit of 10.
    EXPECT_EQ(creep.hp, 90);
}

TEST(Effect, ContentThatLeavesOutTheDurationMeansOneSecondOfEitherType) {
    TestGame game({.files = {{"DB/EffectDB.yaml",
                              "effectList: [{prefabID: 1, effType: Modifier, stats: {hpRate: -2}},"
                              " {prefabID: 2, stats: {speed: 0.5}}, {prefabID: 3, effType: Modifier, duration: 3}]"},
                             {"DB/PerkDB.yaml",
                              "perkList: [{prefabID: 1, type: ModifyEffect, effType: Modifier,"
                              " effect: {stats: {speed: -0.1}}}]"}}});
    // Stats left out must be neutral for their type: 0 for a Modifier, which is added, and 1 for
    // the other type, which is multiplied.
    for (auto [id, duration, neutral] : {std::tuple{1, 1.f, 0.f}, {2, 1, 1}, {3, 3, 0}}) {
        const Effect& effect = *Effect_DB::GetPrefab(id);
        EXPECT_EQ(effect.duration, duration) << id;
        EXPECT_EQ(effect.stats.dodge, neutral) << id << ": the stats left out change nothing";
    }
    EXPECT_EQ(Perk_DB::GetPrefab(1)->effect.duration, 0) << "a perk's term adds nothing to the duration";
}

}  // namespace
}  // namespace Garvek
