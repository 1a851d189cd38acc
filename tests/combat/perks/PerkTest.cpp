/*
 * Tests perks: when they can be bought, what they cost, and how their terms change towers,
 * effects, abilities and income. Offering writes the perk list for a level, and purchases go
 * through the static PerkManager. Mind the two ways to name a perk: PurchasePerk takes a position
 * from 0, GetPerk takes an id from 1, so PurchasePerk(1) buys the perk that GetPerk(2) returns.
 * Terms add up over purchases, with modifiers added before multipliers are applied, and units pick
 * them up when their values are next asked for.
 */
#include "combat/Arena.h"
#include "combat/abilities/AbilityManager.h"
#include "combat/perks/PerkManager.h"
#include "level/building/TowerManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using enum Perk::_Status;

/// A level that offers perks with these fields, numbered from 1.
Arena::Setup Offering(const std::vector<std::string>& perks, const std::string& manager = "") {
    std::string list;
    // The doubled braces are literal ones for fmt. Empty fields and the comma after the last entry
    // are valid in a YAML list.
    for (int id = 1; const std::string& fields : perks) {
        list += fmt::format("{{prefabID: {0}, name: Perk{0}, {1}}}, ", id, fields);
        ++id;
    }
    // The Bomb is taken in with 2 uses, while ability 2 has no saved number and stays out of play
    // until a perk grants it.
    return {.rules = "{PerkManager: {" + manager + "}}",
            .perks = "[" + list + "]",
            .abilities = "[{prefabID: 1, name: Bomb, cost: 5, stats: {aoeRange: 1, cost: [8]}}, {prefabID: 2}]",
            .saved = {{"bombSelected", 2}}};
}

void BuyAll() {
    // A failed ASSERT leaves this function alone, so the calling test still goes on to its own
    // checks. Perks are bought in list order, which matters where one requires another.
    for (int idx = 0; idx < std::ssize(PerkManager::GetPerkList()); ++idx) ASSERT_TRUE(PerkManager::PurchasePerk(idx));
}

TEST(Perk, TheLastUnmetRequirementIsTheReasonGiven) {
    const std::pair<const char*, const char*> cases[] = {
        {"minLevel: 3", "available in later game"},
        {"minLevel: 3, minWave: 3", "available after wave 3"},
        {"minWave: 2", ""},
        {"minWave: 3, minPerkCount: 2", "available after 2 perks has been purchased"},
        {"minPerkCount: 2, prereq: [4, 2, 3]", "require Perk4, Perk3"},
        {"minPerkCount: 1, prereq: [2]", ""},
    };
    for (const auto& [fields, reason] : cases) {
        Arena arena(Offering({fields, "type: GainLife", "", ""}));
        // Index 1 is the second wave, so minWave 2 is met and minWave 3 is not.
        SpawnManager::instance->currentWaveIdx = 1;
        // This buys Perk2, which satisfies a minPerkCount of 1 and drops out of the listed
        // requirements: of 4, 2, 3 the reason names Perk4 and Perk3.
        PerkManager::PurchasePerk(1);
        // Requirements are tested in the order level, wave, count, prerequisites, and a later
        // failure overwrites the reason of an earlier one. An empty reason stands for a perk that
        // is available.
        EXPECT_EQ(PerkManager::GetPerk(1)->IsAvailable(), !*reason) << fields;
        EXPECT_EQ(PerkManager::GetPerk(1)->GetDespUnavailable(), reason);
    }
}

TEST(Perk, ItIsPaidInPointsOrInCoinsOrRefused) {
    for (const bool inCoins : {false, true}) {
        const std::string price = "type: LifeCap, gain: 1, cost: 2, costRsc: [60, 0]";
        Arena arena(Offering({price, price}, fmt::format("rsc: 3, useRscManagerForCost: {}", inCoins)));
        EXPECT_TRUE(PerkManager::PurchasePerk(0));
        // One purchase leaves 3 - 2 = 1 point or 100 - 60 = 40 coins, too little for the second.
        // The refusal must change nothing, so the life cap rises from 10 to 11 and not to 12.
        EXPECT_FALSE(PerkManager::PurchasePerk(1));
        EXPECT_EQ(PerkManager::GetRsc(), inCoins ? 3 : 1);
        EXPECT_EQ(Arena::Coins(), inCoins ? 40 : 100);
        EXPECT_EQ(GameControl::GetLifeCap(), 11);
    }
}

TEST(Perk, EachKindChangesWhatItNames) {
    const struct {
        const char* fields;
        // A plain function pointer, so the lambdas in the table can't capture; they read the
        // static managers.
        int (*measure)();
        int expected;
    } cases[] = {
        {"type: NewTower, newTowerPID: 9", [] { return TowerManager::GetBuildableList().at(0)->prefabID; }, 9},
        {"type: NewAbility, newAbilityPID: 2", [] { return AbilityManager::GetAbility(1)->prefabID; }, 2},
        {"type: GainLife, gain: 2.9", GameControl::GetLife, 7},
        {"type: LifeCap, gain: 3", GameControl::GetLifeCap, 13},
        {"type: LifeRegen, effType: Modifier, gain: 1.5", GameControl::GetLife, 8},
        {"type: LifeGainWaveCleared, effType: Modifier, gain: 2.5",
         [] { return PerkManager::GetLifeGainOnWaveCleared(1); }, 3},
        {"type: LifeGainWaveCleared, gain: 1.5", [] { return PerkManager::GetLifeGainOnWaveCleared(3); }, 4},
        {"type: GainRsc, gainList: [25, 0]", Arena::Coins, 125},
        {"type: RscRegen, effType: Modifier, gainList: [2, 0]", Arena::Coins, 104},
        {"type: AbilityRscCap, gain: 1.5", AbilityManager::GetRscCap, 150},
        {"type: AbilityRscCap, effType: Modifier, gain: 3.5", AbilityManager::GetRscCap, 104},
        {"type: AbilityRscRegen, gain: 2", AbilityManager::GetRsc, 13},
        {"type: AbilityRscRegen, effType: Modifier, gain: 2", AbilityManager::GetRsc, 8},
        {"type: AbilityRscGainWaveCleared, gain: 2", [] { return PerkManager::GetAbRscGainOnWaveCleared(4); }, 8},
    };
    for (const auto& [fields, measure, expected] : cases) {
        Arena arena(Offering({fields}));
        // Life goes from 10 to 5 and the ability resource to 0, so that gains aren't swallowed by
        // the caps.
        GameControl::LostLife(5);
        AbilityManager::SpendRsc(100);
        BuyAll();
        // The kinds that pay over time need this. Life at 1.5 a second gains 3.3 and shows as 5 +
        // 3 = 8; coins at 2 a second gain 4.4 and show as 104.
        arena.Run(2.2);
        EXPECT_EQ(measure(), expected) << fields;
    }
}

// The arena's tower database holds the tower 9 alone.
TEST(Perk, ATowerThatTheTowerDatabaseLacksLeavesThePerkOutWithItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {"type: NewTower, newTowerPID: 9999", "newTowerPID: expected the prefabID of a tower"},
        {"type: NewTower, newTowerPID: 9, replaceTowerPID: 9999",
         "replaceTowerPID: expected a negative id for none or the prefabID of a tower"},
        {"type: ModifyTower, towerPIDList: [9, 9999]", "towerPIDList: expected the prefabID of a tower"},
        {"type: UnlockTowerUpgrade, towerPIDList: [9999], towerUpgradeList: [0]",
         "towerPIDList: expected the prefabID of a tower"},
        {"type: NewTower, newTowerPID: 9, replaceTowerPID: -1", ""},
        {"type: ModifyTower, towerPIDList: [9]", ""},
    };
    for (const auto& [fields, problem] : cases) {
        Arena arena(Offering({fields}));
        // An empty problem marks the cases that must load without complaint, such as a
        // replaceTowerPID of -1, which means that no tower is replaced.
        if (!*problem) {
            EXPECT_THAT(arena.Problems(), IsEmpty()) << fields;
            EXPECT_EQ(std::ssize(PerkManager::GetPerkList()), 1) << fields;
            continue;
        }
        EXPECT_THAT(arena.Problems(),
                    ElementsAre(AllOf(HasSubstr("content/DB/PerkDB.yaml:1: "), HasSubstr(problem),
                                      HasSubstr("in content/DB/TowerDB.yaml, not \"9999\"; its entry is left out"))))
            << fields;
        // One unknown id is enough to lose the whole perk, as with the list 9, 9999, where the
        // tower 9 does exist.
        EXPECT_THAT(PerkManager::GetPerkList(), IsEmpty()) << fields;
    }
}

TEST(Perk, IncomeTakesTheTermsOfItsSourceAndOfAllIncome) {
    Arena arena(Offering({"type: RscGain, effType: Modifier, gain: 1",
                          "type: RscGainCreepDestroyed, effType: Modifier, gain: 2",
                          "type: RscGainCreepDestroyed, gain: 1.5, gainList: [9]",
                          "type: RscGainWaveCleared, effType: Modifier, gainList: [1.9, -1.9]",
                          "type: RscGainResourceTower, gainList: [3, 1]"}));
    BuyAll();
    const auto paid = [](auto apply) {
        // Each call starts from a fresh reward of 10 and 0, since the function changes the vector
        // that it is given.
        std::vector<float> reward{10, 0};
        return apply(reward);
    };
    EXPECT_THAT(paid(PerkManager::ApplyRscGain), ElementsAre(11, 1));
    // The general 1 and the creep's 2 are added first, then multiplied: (10 + 1 + 2) * 1.5 = 19.5
    // and (0 + 1 + 2) * 1.5 = 4.5. The perk's gain of 1.5 counts here and its gainList of 9 does
    // not.
    EXPECT_THAT(paid(PerkManager::ApplyRscGainCreepKilled), ElementsAre(19.5, 4.5));
    // Fractions fall away toward zero here, on the negative side as well: the terms 1.9 and -1.9
    // lead to 12 and 0.
    EXPECT_THAT(paid(PerkManager::ApplyRscGainWaveCleared), ElementsAre(12, 0));
    EXPECT_THAT(paid(PerkManager::ApplyRscGainRscTower), ElementsAre(33, 1));
}

TEST(Perk, TowerTermsAddThenMultiplyForTheirTowersAndNeverForCreeps) {
    const std::string adds = "type: ModifyTower, effType: Modifier, towerPIDList: [9], effect: {stats: ";
    Arena arena(Offering({adds + "{hp: 10, cost: [-10, 0]}}", adds + "{hp: 5}}",
                          "type: ModifyTower, applyToAll: true, effect: {stats: {hp: 1.5, cost: [0.5, 1]}}"}));
    UnitTower &chosen = arena.Tower("prefabID: 9, " + With("cost: [50]")), &other = arena.Tower("", {5, 0, 5});
    BuyAll();
    // Both additions come before the factor: (100 + 10 + 5) * 1.5 = 172.5. The cost goes the same
    // way, (50 - 10) * 0.5 = 20.
    EXPECT_EQ(chosen.GetFullHP(), 172.5f);
    EXPECT_THAT(chosen.GetCost(), ElementsAre(20, 0));
    // A stat that no perk mentions must stay as it was, so terms left out have to be neutral.
    EXPECT_EQ(chosen.GetDamageMin(), 10);
    EXPECT_EQ(other.GetFullHP(), 150);
    EXPECT_EQ(other.hp, 100 + 10 + 5 + 150) << "every standing tower gains, and beyond its full health";
    // The creep shares the id 9 with the chosen tower, but tower terms aren't looked up for
    // creeps.
    EXPECT_EQ(arena.Creep("prefabID: 9").GetFullHP(), 100);
}

TEST(Perk, TheLastOverrideReplacesATowersEffectsAndOthersAreAppended) {
    const auto onHit = [](const std::string& stats) {
        return "type: ModifyTower, applyToAll: true, effect: {stats: {" + stats + "}}";
    };
    Arena arena(
        Offering({onHit("effectOnHitIDList: [2]"), onHit("effectOnHitIDList: [3], overrideExistingEffect: true"),
                  onHit("effectOnHitIDList: [4], overrideExistingEffect: true")}));
    UnitTower& tower = arena.TowerTemplate(With("effectOnHitIDList: [1]"));
    const std::vector<int> expected[] = {{1, 2}, {3}, {4}};
    for (int idx = 0; idx < 3; ++idx) {
        PerkManager::PurchasePerk(idx);
        std::vector<int> ids;
        for (const Effect& effect : tower.GetEffectOnHit()) ids.push_back(effect.prefabID);
        // The plain perk appends 2 to the tower's own 1. The first override drops both for 3, and
        // the next one replaces 3 with 4 instead of joining it.
        EXPECT_EQ(ids, expected[idx]);
    }
}

TEST(Perk, EffectTermsChangeWhatTowersInflictButNotWhatCreepsDo) {
    const std::string onSlow = "type: ModifyEffect, effectPIDList: [1], ";
    Arena arena(Offering({onSlow + "effect: {duration: 2, stun: true, stats: {speed: 0.5}}",
                          onSlow + "effType: Modifier, effect: {duration: 1, stats: {speed: -0.25}}"}));
    BuyAll();
    const std::vector<Effect> effects = arena.TowerTemplate(With("effectOnHitIDList: [1, 5]")).GetEffectOnHit();
    // The slow lasts 2 seconds at a speed of 0.5. The modifier is added first although it was
    // bought last: (2 + 1) * 2 = 6 and (0.5 - 0.25) * 0.5 = 0.125.
    EXPECT_EQ(effects[0].duration, 6);
    EXPECT_EQ(effects[0].stats.speed, 0.125f);
    EXPECT_TRUE(effects[0].stun);
    // Effect 5 isn't in the perks' effectPIDList and keeps its duration, as does the slow that a
    // creep inflicts.
    EXPECT_EQ(effects[1].duration, 2);
    EXPECT_EQ(arena.CreepTemplate(With("effectOnHitIDList: [1]")).GetEffectOnHit()[0].duration, 2);
}

TEST(Perk, AbilityTermsChangeItsNumbersButNotItsReach) {
    const std::string onBomb = "type: ModifyAbility, abilityPIDList: [1], ";
    Arena arena(Offering({onBomb + "effType: Modifier, gain: 1, costMul: 4",
                          onBomb + "costMul: 0.5, effect: {stats: {damageMax: 3, aoeRange: 5, cost: [0.5, 1]}}"}));
    BuyAll();
    const Ability& bomb = *AbilityManager::GetAbility(0);
    // The two uses taken in become three, so the gain raises both what is left and the limit.
    EXPECT_EQ(bomb.GetUseLimitText(), "3/3");
    // The added 4 and the factor give (5 + 4) * 0.5 = 4.5, which is reported as 4. The coin price
    // has no added term: 8 * 0.5 = 4.
    EXPECT_EQ(bomb.GetCost(), 4);
    EXPECT_THAT(bomb.GetCostRsc(), ElementsAre(4, 0));
    EXPECT_EQ(bomb.GetDamageMax(), 6);
    arena.Creep("", {3, 0, 0});
    // The creep stands 3 away. A range multiplied by 5 would reach it, so the list shows that the
    // range is still 1.
    EXPECT_THAT(bomb.GetTargetList(origin), IsEmpty());
}

TEST(Perk, ReplacementUpgradesOpenOneByOne) {
    const std::string unlocks = "type: UnlockTowerUpgrade, towerPIDList: [9], towerUpgradeList: ";
    Arena arena(Offering({unlocks + "[1]", unlocks + "[0, 1, 2]"}));
    UnitTower& tower = arena.Tower("prefabID: 9, unlockUpgradeViaPerk: true, upgradeTowerList: [/Spare, /Spare]");
    PerkManager::PurchasePerk(0);
    EXPECT_FALSE(tower.ReadyForUpgrade(0));
    EXPECT_TRUE(tower.ReadyForUpgrade(1));
    PerkManager::PurchasePerk(1);
    // Upgrades are listed in the order in which they were opened. The second perk names 1 again,
    // which isn't repeated, and 2, which is past the two upgrades that the tower has.
    EXPECT_THAT(PerkManager::GetTowerUpgradeUnlockedList(9, 2), ElementsAre(1, 0));
    EXPECT_THAT(PerkManager::GetTowerUpgradeUnlockedList(2, 2), IsEmpty());
}

TEST(Perk, ClearedWavesGrantTheDueOnesOnceAndFree) {
    const std::string grant = "type: GainRsc, gainList: [1, 0], cost: 9, autoUnlockOnWave: ";
    // After wave 4 the perks set for waves 1 and 4 are due. The one for wave 5 must wait, 0 stands
    // for no automatic grant, and the fifth perk is barred by its id although its wave has passed.
    Arena arena(
        Offering({grant + "1", grant + "4", grant + "5", grant + "0", grant + "2"}, "unavailablePrefabIDList: [5]"));
    PerkManager::WaveCleared(4);
    PerkManager::WaveCleared(4);
    EXPECT_THAT(PerkManager::instance->purchasedPrefabIDList, ElementsAre(1, 2));
    // Two grants of one coin each. If the second call granted them again, there would be 104, and
    // with no points at hand a price of 9 couldn't have been paid.
    EXPECT_EQ(Arena::Coins(), 102);
    EXPECT_EQ(PerkManager::GetRsc(), 0);
}

TEST(Perk, PurchasesPassOnlyFromAWonLevelThatCarriesOver) {
    for (auto [carryOver, won] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Arena arena(Offering({"type: ModifyTower, cost: 2, applyToAll: true, effect: {stats: {hp: 2}}"},
                             fmt::format("rsc: 5, carryOver: {}", carryOver)));
        BuyAll();
        // Losing 99 of 10 lives ends the level as lost, while EndGame with lives left counts as
        // won.
        won ? GameControl::EndGame() : GameControl::LostLife(99);
        arena.Enter();
        const bool carried = carryOver && won;
        // What carries over is both the purchase and the points left after it, 5 - 2 = 3;
        // otherwise the level starts again with its own 5 and no perk.
        EXPECT_EQ(PerkManager::GetRsc(), carried ? 3 : 5);
        EXPECT_EQ(arena.TowerTemplate().GetFullHP(), carried ? 200 : 100);
    }
}

TEST(Perk, OutsideAGameSceneAPurchaseOnlyMarksIt) {
    Arena arena(Offering({"type: GainRsc, gainList: [25, 0]"}, "inGameScene: false"));
    BuyAll();
    // The perk counts as purchased, but its 25 coins aren't paid, so the level still has its 100.
    EXPECT_EQ(PerkManager::GetPerk(1)->UpdateStatus(), Purchased);
    EXPECT_EQ(Arena::Coins(), 100);
}

}  // namespace
}  // namespace Garvek
