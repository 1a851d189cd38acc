/*
 * Takes towers through building, upgrading, selling and replacement, and checks the special kinds:
 * area, mine, harvester and support. A change started by Upgrade or Sell runs for a time, by
 * default about a second, during which the tower does not shoot and further orders are ignored. An
 * upgrade is paid at its start and a sale refunded at its end, so tests read the coins, 100 at
 * first, on both sides of that moment. Towers that vanish are held as Ref, which tests false once
 * they are gone.
 */
#include "combat/Arena.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"

namespace Garvek {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// A level leaves out what it does not change, so the first keeps its 100 hp and the second raises
// it to 150.
const std::string twoLevels = R"(statsList: {level1: {sellValue: [30, 0]}, level2: {hp: 150, cost: [40, 0]}})";

TEST(Tower, AnUpgradeIsPaidAtOnceAndTakesEffectWhenItIsBuilt) {
    Arena arena;
    UnitTower& tower = arena.Tower(twoLevels);
    tower.hp = 60;
    EXPECT_EQ(tower.GetUpgradeType(), 0);
    tower.Upgrade();
    UnitCreep& creep = arena.Creep();
    arena.Run(0.5);
    EXPECT_EQ(Arena::Coins(), 60);
    EXPECT_NEAR(tower.GetConstructionStatus(), 0.5, 0.03);
    EXPECT_FALSE(tower.ReadyForUpgrade());
    // A tower under construction holds its fire; the creep is hit once the upgrade is complete.
    EXPECT_EQ(creep.hp, 100);

    arena.Run(0.6);
    EXPECT_EQ(tower.level, 1);
    // The upgrade adds the difference between the levels, 150 - 100, to the 60 hp left. It does
    // not heal the tower fully.
    EXPECT_EQ(tower.hp, 110);
    EXPECT_EQ(tower.GetUpgradeType(), -1);
    EXPECT_EQ(creep.hp, 90);
}

TEST(Tower, AConstructionOfNoDurationEndsOnTheNextStep) {
    Arena arena;
    // A duration of zero and a negative one must both end, with the new level's sell value of 7
    // paid out.
    const Ref tower = &arena.Tower("statsList: {level2: {buildDuration: 0, sellDuration: -1, sellValue: [7, 0]}}");
    tower->Upgrade();
    arena.RunFrames();
    EXPECT_EQ(tower->level, 1);
    tower->Sell();
    arena.RunFrames();
    EXPECT_FALSE(tower);
    EXPECT_EQ(Arena::Coins(), 107);
}

TEST(Tower, ASaleRefundsOnceAtItsEndWhateverHappensMeanwhile) {
    Arena arena({.rules = "{RscManager: {sellValueMultiplier: 0.5}}"});
    const Ref tower = &arena.Tower(twoLevels);
    tower->Sell();
    UnitCreep& gunner =
        arena.Creep("creepType: Turret, shootObject: Instant, " + With("damageMin: 500, damageMax: 500"));
    // Ready to shoot at once, so its lack of a target below comes from the tower being on sale and
    // not from waiting.
    gunner.cooldown = 0;
    arena.Run(0.7);
    // A second sale, an upgrade and a blow of 500 damage all arrive during the sale and must
    // change nothing.
    tower->Sell();
    tower->Upgrade();
    Arena::Strike(gunner, *tower);
    EXPECT_FALSE(gunner.attackTarget);
    EXPECT_EQ(Arena::Coins(), 100);

    arena.Run(0.4);
    EXPECT_FALSE(tower);
    // Half of the sell value of 30 is paid, once: 100 + 15.
    EXPECT_EQ(Arena::Coins(), 115);
    EXPECT_THAT(TowerManager::GetActiveTowerList(), IsEmpty());
}

TEST(Tower, ASaleCutsAVolleyShort) {
    Arena arena;
    UnitTower& tower = arena.Tower();
    // Two shoot points make a volley of two shots, of which the last carries the damage. The sale
    // falls between them, so the creep is unharmed.
    tower.shootPoint.assign(2, &tower.object());
    UnitCreep& creep = arena.Creep();
    arena.Run(0.1);
    tower.Sell();
    arena.Run(0.5);
    EXPECT_EQ(creep.hp, 100);
}

TEST(Tower, OneThatMayNotBeSoldStays) {
    Arena arena;
    UnitTower& tower = arena.Tower("disableSelling: true");
    tower.Sell();
    // The refused sale must not even begin, as a sale counts as construction.
    EXPECT_FALSE(tower.InConstruction());
}

TEST(Tower, AReplacementTakesOverTheNodeAndCostsItsOwnPrice) {
    Arena arena;
    arena.TowerTemplate("prefabID: 2, " + With("cost: [10, 0]"), "Left");
    arena.TowerTemplate("prefabID: 3, " + With("cost: [25, 0]"), "Right");
    // The empty entry in the middle is skipped, so there are two options and index 1 means Right.
    const Ref old = &arena.Tower("upgradeTowerList: [Left, ~, Right]");
    const Ref platform = old->buildPlatform;
    EXPECT_EQ(old->GetUpgradeOptionCount(), 2);
    EXPECT_THAT(old->GetUpgradeCost(1), ElementsAre(25, 0));
    old->Upgrade(1);
    // Ordered after the first replacement has begun, so it is ignored: 25 coins are spent, not 35,
    // and prefab 3 is the one built.
    old->Upgrade(0);
    arena.Run(1.2);

    EXPECT_FALSE(old);
    EXPECT_EQ(Arena::Coins(), 75);
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->GetNode(0).GetTower()->prefabID, 3);
    EXPECT_EQ(TowerManager::GetActiveTowerList().size(), 1u);
}

TEST(Tower, AReplacementThatCannotBePaidLeavesTheOldTowerStanding) {
    Arena arena;
    arena.TowerTemplate("prefabID: 2, " + With("cost: [150, 0]"), "Dear");
    const Ref old = &arena.Tower("upgradeTowerList: [Dear]");
    UnitCreep& creep = arena.Creep();
    // The price of 150 exceeds the 100 coins. The refusal must leave the node and the list of
    // active towers as they were.
    old->Upgrade(0);
    arena.Run(0.5);

    ASSERT_TRUE(old);
    EXPECT_EQ(Arena::Coins(), 100);
    EXPECT_EQ(old->buildPlatform->GetNode(old->nodeID).GetTower(), old.get());
    EXPECT_THAT(TowerManager::GetActiveTowerList(), ElementsAre(old.get()));
    EXPECT_EQ(creep.hp, 90) << "it goes on shooting";
}

TEST(Tower, AnAreaTowerHitsItsWholeGroupSoonAfterItComes) {
    Arena arena;
    // The cooldown of 5 must not delay the first hit, which comes within 0.15 seconds, yet it
    // holds back the next one for the rest of the run.
    arena.Tower("towerType: AOE, targetGroup: Ground, " + With("cooldown: 5"));
    UnitCreep &one = arena.Creep(), &other = arena.Creep("", {1, 0, 0}), &flyer = arena.Creep("flying: true");
    arena.Run(0.15);
    EXPECT_THAT((std::vector{one.hp, other.hp, flyer.hp}), ElementsAre(90, 90, 100));
    arena.Run(4.5);
    EXPECT_EQ(one.hp, 90);
}

TEST(Tower, AMineGoesOffUnderTheFirstCreep) {
    for (const bool once : {true, false}) {
        Arena arena;
        const Ref mine = &arena.Tower(fmt::format("towerType: Mine, destroyOnTrigger: {}", once), origin);
        UnitCreep &beside = arena.Creep("", {0.6f, 0, 0}), &first = arena.Creep(), &second = arena.Creep();
        arena.Run(1.5);
        // Two creeps stand on the mine but one is hit, and the one 0.6 away is spared. A mine that
        // stays goes off again within 1.5 seconds and takes the same creep to 80.
        EXPECT_THAT((std::vector{beside.hp, first.hp, second.hp}), ElementsAre(100, once ? 90 : 80, 100));
        EXPECT_EQ(!mine, once);
    }
}

TEST(Tower, AHarvesterPaysAfterEachCooldown) {
    Arena arena;
    arena.Tower("towerType: Resource, constructRemained: 0.1, " + With("cooldown: 2, rscGain: [7]"));
    arena.Run(1.8);
    EXPECT_EQ(Arena::Coins(), 100);
    arena.Run(2.4);
    // After 0.1 seconds of construction, payments of 7 fall due at about 2.1 and 4.1 seconds, both
    // before 4.2.
    EXPECT_EQ(Arena::Coins(), 114);
}

TEST(Tower, ABuffLastsUntilTheLastLikeSupportIsGone) {
    Arena arena;
    UnitTower& beacon = arena.TowerTemplate("prefabID: 7, towerType: Support, " + With("effectOnHitIDList: [4]"));
    UnitTower& earlier = arena.Tower("", {0, 0, 5});
    UnitTower &one = arena.Place(beacon, {1, 0, 5}), &other = arena.Place(beacon, {1, 0, 6});
    UnitTower &later = arena.Tower("", {2, 0, 5}), &far = arena.Tower("", {3, 0, 5});
    // A lambda, so that the damages are read anew at each check.
    const auto damages = [&] { return std::vector{earlier.GetDamageMin(), later.GetDamageMin(), far.GetDamageMin()}; };
    // An ordinary neighbour sold within reach of the supports must not disturb their buffs.
    arena.Tower("", {0, 0, 6}).Sell();
    one.Sell();
    arena.Run(3);
    // Two like supports double the damage once, to 20, and the one left upholds it. The far tower
    // is out of reach and stays at 10.
    EXPECT_THAT(damages(), ElementsAre(20, 20, 10));
    other.Sell();
    arena.Run(1.1);
    EXPECT_THAT(damages(), Each(10));
}

TEST(Tower, SupportsOfTwoLevelsSoldTogetherBothTakeTheirBuffs) {
    Arena arena;
    const std::string support =
        "prefabID: 7, towerType: Support, statsList: {level1: {effectOnHitIDList: [4]}, level2: {}}";
    UnitTower& tower = arena.Tower("", {0, 0, 5});
    UnitTower &low = arena.Tower(support, {1, 0, 5}), &high = arena.Tower(support + ", level: 1", {-1, 0, 5});
    // Supports of different levels do add up, 10 * 2 * 2, unlike two of the same level. Level 2 is
    // empty and so inherits the effect.
    ASSERT_EQ(tower.GetDamageMin(), 40);
    low.Sell();
    high.Sell();
    arena.Run(1.1);
    // Both sales end together, and each support must remove its own buff.
    EXPECT_EQ(tower.GetDamageMin(), 10);
}

}  // namespace
}  // namespace Garvek
