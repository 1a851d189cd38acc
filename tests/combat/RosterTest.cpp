/*
 * Plays the content of the game's own databases instead of content made up for a test. The first
 * test compares ids and references as plain data; the others call Enter for a level with plenty of
 * life and coins, then Place towers and Send creeps and watch what comes of it. Enter has to come
 * first, since the units join the scene that it opens. TearDown adds a last condition to each
 * test: no problem may have been reported.
 */
#include <set>

#include "combat/Arena.h"
#include "combat/abilities/AbilityManager.h"
#include "combat/databases/Ability_DB.h"
#include "combat/databases/Creep_DB.h"
#include "combat/databases/Effect_DB.h"
#include "combat/databases/Perk_DB.h"
#include "combat/databases/Tower_DB.h"
#include "combat/perks/PerkManager.h"
#include "engine/assets/Templates.h"
#include "level/building/TowerManager.h"
#include "level/paths/Path.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

/// The game's own towers, creeps, items and perks on a straight road, for a player who can afford anything.
class ShippedRoster : public testing::Test {
protected:
    // The road runs along z from -2 to 6, so the origin, where Send puts a creep, lies on it, and
    // towers at x 0.3 or 1 stand close beside it. Loops call this again for each entry, so that
    // one entry's losses and income don't count against the next.
    void Enter() {
        game.OpenObjects(R"(
- name: GameControl
  GameControl: {life: 1000, lifeCap: 1000, capLife: true}
  RscManager: {rscList: [100000, 0]}
  TowerManager: {}
  AudioManager: {}
  AbilityManager: {}
  PerkManager: {rsc: 1000}
  SpawnManager: {waveList: [{rscGainOnCleared: [0, 0]}]}
- name: Road
  Path: {waypointTList: [Gate, Base]}
  children: [{name: Gate, position: [0, 0, -2]}, {name: Base, position: [0, 0, 6]}])");
        game.RunFrames(2);
        GameControl::StartGame();
    }

    // Callers take hp as the starting value as soon as this returns, so it is reset here and not
    // left to a later frame.
    UnitCreep& Send(UnitCreep& prefab) {
        UnitCreep& creep = *ObjectPoolManager::Spawn(&prefab.object(), origin)->GetComponent<UnitCreep>();
        creep.ResetHP();
        creep.Init(0, game.Find("Road").GetComponent<Path>());
        SpawnManager::SubUnitSpawned(&creep);
        return creep;
    }

    // Plays 1.2 seconds before it returns, in which creeps already on the road would walk on. The
    // tests therefore place their tower before they send a creep.
    UnitTower& Place(const UnitTower& prefab, Vec3 at) {
        UnitTower& tower = *Instantiate(prefab.object(), at, noRotation).GetComponent<UnitTower>();
        game.Run(1.2);
        return tower;
    }

    static UnitCreep& Named(const std::string& name) {
        return *LoadTemplate("creeps/" + name).GetComponent<UnitCreep>();
    }

    void TearDown() override { EXPECT_THAT(game.Problems(), IsEmpty()); }

    TestGame game;
};

TEST_F(ShippedRoster, IdsAreUniqueAndAllThatIsReferredToExists) {
    for (std::vector<int> ids : {Tower_DB::GetPrefabIDList(), Creep_DB::GetPrefabIDList(), Effect_DB::GetPrefabIDList(),
                                 Ability_DB::GetPrefabIDList(), Perk_DB::GetPrefabIDList()}) {
        // An empty list would let the loops further down pass without checking anything.
        ASSERT_THAT(ids, Not(IsEmpty()));
        // Equal ids must be neighbours for adjacent_find to see them: 3, 7, 3 has to become 3, 3,
        // 7. The loop variable is a copy, so the database keeps its order.
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    }
    // Each also holds for an empty list, so an entry that refers to nothing passes.
    const auto among = [](const std::vector<int>& ids) { return Each(testing::AnyOfArray(ids)); };
    const auto effects = among(Effect_DB::GetPrefabIDList());
    for (const UnitTower* tower : Tower_DB::GetList())
        for (const Stats& level : tower->statsList) EXPECT_THAT(level.effectOnHitIDList, effects);
    for (const UnitCreep* creep : Creep_DB::GetList()) EXPECT_THAT(creep->statsList[0].effectOnHitIDList, effects);
    for (const Ability& ability : Ability_DB::GetList()) EXPECT_THAT(ability.stats.effectOnHitIDList, effects);
    for (const Perk& perk : Perk_DB::GetList()) {
        EXPECT_THAT(perk.effect.stats.effectOnHitIDList, effects);
        EXPECT_THAT(perk.effectPIDList, effects);
        EXPECT_THAT(perk.towerPIDList, among(Tower_DB::GetPrefabIDList()));
        EXPECT_THAT(perk.prereq, among(Perk_DB::GetPrefabIDList()));
    }
}

TEST_F(ShippedRoster, EveryArmedTowerDrawsBloodAtEveryLevelAndSellsAtALoss) {
    for (const UnitTower* prefab : Tower_DB::GetList()) {
        SCOPED_TRACE(prefab->unitName);
        Enter();
        // The Ref turns false once the tower is gone, which ends the loop after a sale and also
        // when a tower doesn't outlast its own attack.
        const Ref tower = &Place(*prefab, {0.3f, 0, 0});
        const bool armed = tower->IsTurret() || tower->IsAOE() || tower->IsMine();
        for (float total = tower->GetCost()[0]; tower; game.Run(1.2)) {
            UnitCreep& creep = Send(Named(tower->targetGroup == _TargetGroup::Air ? "FlyerCreep" : "GruntCreep"));
            const float full = creep.hp;
            // This cuts both ways: an armed tower must hurt the creep within 7 seconds, and an
            // unarmed one must leave it unhurt for that long.
            EXPECT_EQ(game.RunUntil([&] { return creep.hp < full; }, 7), armed);
            if (tower && tower->GetUpgradeType() == 0) {
                // The total is the price plus the upgrades bought so far. For a tower of 50 with
                // an upgrade of 30, the limit is 50 now and 80 in the next round.
                EXPECT_LT(tower->GetSellValue()[0], total);
                total += tower->GetUpgradeCost()[0];
                tower->Upgrade();
            } else if (tower) {
                tower->Sell();
                ASSERT_TRUE(game.RunUntil([&] { return !tower; }));
            }
        }
    }
}

TEST_F(ShippedRoster, EveryCreepArrivesOrDiesAndPays) {
    for (UnitCreep* prefab : Creep_DB::GetList()) {
        SCOPED_TRACE(prefab->unitName);
        EXPECT_THAT(prefab->object().name, testing::HasSubstr("Creep"));
        Enter();
        Place(*LoadTemplate("towers/Block").GetComponent<UnitTower>(), {1, 0, 0});
        Send(*prefab);
        Send(Named("GruntCreep"));
        ASSERT_TRUE(game.RunUntil([] { return Arena::CreepCount() == 0; }, 60));
        // Two arrivals at one life or more each leave at most 1000 - 2 = 998.
        EXPECT_LE(GameControl::GetLife(), 998);

        Send(*prefab).Destroyed();
        game.Run(3);
        // The level starts with exactly 100000 coins, so the comparison is strict: a creep that
        // pays nothing fails.
        EXPECT_GT(Arena::Coins(), 100000);
    }
}

TEST_F(ShippedRoster, EveryItemDoesSomethingToItsTargets) {
    for (const Ability& item : Ability_DB::GetList()) {
        SCOPED_TRACE(item.name);
        // The item has to be in the store before Enter, as the level takes in its items when it
        // loads; it is then the ability at index 0.
        game.store().SetInt(item.TakenInKey(), 1);
        Enter();
        Unit& tower = Place(*LoadTemplate("towers/Block").GetComponent<UnitTower>(), {1, 0, 0});
        Unit& target = item.MustTargetFriendly() ? tower : Send(Named("BossCreep"));
        // One point is taken off first, because healing a unit at full health would change nothing
        // that the test could see.
        const float before = --target.hp;
        ASSERT_EQ(AbilityManager::IsReady(0), Ability::_Status::Ready);
        AbilityManager::SelectAbility(0);
        AbilityManager::ActivateAbility(0, target.GetPos());
        EXPECT_TRUE(game.RunUntil([&] { return target.hp != before || !target.allEffectList.empty(); }, 3));
        game.Run(4);
    }
}

TEST_F(ShippedRoster, EveryPerkCanBeReachedAndEveryKindWithAnEffectIsOffered) {
    Enter();
    SpawnManager::instance->currentWaveIdx = 10;
    std::set<_PerkType> kinds;
    // Perks are bought in list order and asked just before their own purchase, so a perk must
    // stand after those that it requires.
    for (int idx = 0; Perk & perk : PerkManager::GetPerkList()) {
        EXPECT_TRUE(perk.IsAvailable()) << perk.name;
        EXPECT_TRUE(PerkManager::PurchasePerk(idx++));
        kinds.insert(perk.type);
    }
    EXPECT_EQ(kinds.size(), 19u);
    EXPECT_THAT(TowerManager::GetBuildableList(), Not(IsEmpty()));
    EXPECT_THAT(AbilityManager::GetAbilityList(), Not(IsEmpty()));

    // The 1 is a position in the list, not a prefabID.
    Place(*Tower_DB::GetItem(1), {1, 0, 0});
    Send(Named("GruntCreep"));
    game.Run(8);
    EXPECT_EQ(GameControl::GetLife(), GameControl::GetLifeCap());
}

}  // namespace
}  // namespace Garvek
