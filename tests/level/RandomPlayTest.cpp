/*
 * Lets a random player loose on a level of forking mazes and checks after each tick that creeps
 * keep moving, the way stays open and no balance falls below zero. Monkey acts through the
 * managers under the checks the interface would make, and Watch times standing creeps. The seed
 * picks the grid, the creeps and the actions, so a failing seed can be run again. Once the game is
 * over, the test looks at the win, the log and the count of each action.
 */
#include <gmock/gmock.h>

#include "combat/abilities/AbilityManager.h"
#include "combat/databases/Ability_DB.h"
#include "combat/databases/Creep_DB.h"
#include "combat/databases/Tower_DB.h"
#include "combat/perks/PerkManager.h"
#include "engine/core/Random.h"
#include "level/paths/Path.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"
#include "support/TestLevel.h"

namespace Garvek {
namespace {

constexpr int waveCount = 8;

/// Two mazes in a row, the second of which forks into two more that join again. Any of the game's creeps may come.
TestLevel::Setup Labyrinth(const std::string& grid) {
    // Life is plentiful, so that creeps getting through do not end the game before all waves have
    // come.
    return {.control = "life: 5000, lifeCap: 5000, capLife: true, regenLife: true",
            .resources = "rscList: [1500, 0], regenerateRsc: true, regenModList: [60, 0]",
            .spawner = "autoStart: true, " + TestLevel::Waves(waveCount),
            .building = "buildableList: [/fixture/Wall, /fixture/Mine]",
            .grid = grid,
            .objects = {TestLevel::Platform("First", -7, 0, 6, 5), TestLevel::Platform("Fork", 1, 0, 5, 5),
                        TestLevel::Platform("Upper", 6, 6, 6, 3), TestLevel::Platform("Lower", 6, -6, 3, 6, 90),
                        TestLevel::PathThrough("Start", {"[-12, 0, 0]", "First", "[-3, 0, 0]", "Fork"},
                                               "nextPath: [North, South], dynamicOffset: 0.3"),
                        TestLevel::PathThrough("North", {"[1, 0, 6]", "Upper", "[11, 0, 6]"}, "nextPath: [End]"),
                        TestLevel::PathThrough("South", {"[1, 0, -6]", "Lower", "[11, 0, -6]"}, "nextPath: [End]"),
                        TestLevel::PathThrough("End", {"[13, 0, 0]", "[15, 0, 0]"}),
                        "{name: Extras, AbilityManager: {rscRegenRate: 20}, PerkManager: {rsc: 25}}"}};
}

/// Does at random whatever the interface would let a player do.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // Range leaves out its upper end, so a roll is 0 to 99: 60 in a hundred build, 15 sell, 10
    // upgrade, 5 use an ability, 8 buy a perk and 2 call for a spawn. A roll of 72 reaches Rework
    // with sell true, one of 80 with false.
    void Act() {
        const int roll = random_.Range(0, 100);
        if (roll < 60) return Build();
        if (roll < 85) return Rework(roll < 75);
        if (roll < 90) return UseAbility();
        if (roll < 98) return BuyPerk();
        SpawnManager::Spawn();
    }

    // The list must not be empty. The result refers into it, so from a temporary list the element
    // has to be copied within the same statement, as Build does.
    template <class List>
    const auto& Pick(const List& list) {
        return list[PickIndex(list)];
    }

    // Counts only actions that went through, by name, so the test can tell that a run was not
    // idle.
    std::map<std::string, int> done;

private:
    template <class List>
    int PickIndex(const List& list) {
        return random_.Range(0, static_cast<int>(list.size()));
    }

    void Build() {
        BuildPlatform* platform = Pick(Scene::FindComponents<BuildPlatform>());
        const SelectInfo spot(platform, PickIndex(platform->nodeGraph));
        // Nothing may be built on this node, and picking from an empty list is not allowed.
        if (spot.buildableList.empty()) return;
        // Mostly the cheap wall, so that the mazes fill up and ways get shut.
        UnitTower* tower = random_.Value() < 0.7f ? spot.buildableList.front() : Pick(spot.buildableList);
        if (TowerManager::BuildTower(tower, platform, spot.nodeID)) ++done["build"];
    }

    void Rework(bool sell) {
        if (TowerManager::GetActiveTowerList().empty()) return;
        UnitTower* tower = Pick(TowerManager::GetActiveTowerList());
        const int option = random_.Range(0, tower->GetUpgradeOptionCount());
        // A tower still under construction is neither sold nor upgraded.
        if (tower->InConstruction()) return;
        if (sell) {
            tower->Sell();
            ++done["sell"];
        } else if (tower->GetUpgradeType() >= 0 && tower->ReadyForUpgrade(option) &&
                   RscManager::HasSufficientRsc(tower->GetUpgradeCost(option))) {
            tower->Upgrade(option);
            ++done["upgrade"];
        }
    }

    void UseAbility() {
        const int idx = PickIndex(AbilityManager::GetAbilityList());
        // The ability is aimed at a creep, so there has to be one on the field.
        if (SpawnManager::GetActiveUnitList().empty() || AbilityManager::IsReady(idx) != Ability::_Status::Ready)
            return;
        AbilityManager::ActivateAbility(idx, Pick(SpawnManager::GetActiveUnitList())->GetPos());
        ++done["ability"];
    }

    void BuyPerk() {
        const int idx = PickIndex(PerkManager::GetPerkList());
        // PurchasePerk can still refuse an available perk, and then nothing is counted.
        if (PerkManager::GetPerkFromList(idx)->IsAvailable() && PerkManager::PurchasePerk(idx)) ++done["perk"];
    }

    Random random_;
};

/// Notes when each creep last moved.
class Watch {
public:
    // Must be called every tick, as a move is noticed only by comparing with the position at the
    // last call. A creep last seen moving at 40 that is in the same place at 47 counts as 7.
    float LongestStandstill() {
        float longest = 0;
        for (const Unit* creep : SpawnManager::GetActiveUnitList()) {
            // A creep seen for the first time enters with its present place and time and so starts
            // at 0; for a known one try_emplace changes nothing.
            auto& [position, since] = seen_.try_emplace(creep->instanceID, creep->GetPos(), Time::Now()).first->second;
            if (std::exchange(position, creep->GetPos()) != creep->GetPos()) since = Time::Now();
            longest = std::max(longest, Time::Now() - since);
        }
        return longest;
    }

private:
    // By instance ID, the position last seen and the time it last changed. Creeps that are gone
    // keep their entry, which does no harm since only active ones are looked up.
    std::map<int, std::pair<Vec3, float>> seen_;
};

// Has to run before the level starts, which takes its towers and abilities from the store.
void TakeEverythingAlong(Store& store) {
    std::string towers;
    for (const UnitTower* tower : Tower_DB::GetList()) towers += tower->unitName + ";";
    store.SetString("selectedTower", towers);
    for (const Ability& ability : Ability_DB::GetList())
        for (const std::string& key : {ability.StockKey(), ability.TakenInKey()}) store.SetInt(key, 2);
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NeverBreaksTheLevel) {
    // Seed 5 gives 5 % 4 = 1, the grid with diagonal neighbours.
    constexpr std::array grids{"", "diagonalNeighbour: true, flyingBypass: true",
                               "pSmoothing: Diagonal, flyingBypass: true", "pSmoothing: Free"};
    const auto seed = static_cast<std::uint64_t>(GetParam());
    TestLevel level(TestApp::Options{.seed = seed});
    TakeEverythingAlong(level.store());
    level.Start(Labyrinth(grids[seed % grids.size()]));

    Monkey monkey(seed);
    // The waves get their creeps after the start but before the first tick, so none of the setup's
    // own have spawned yet.
    for (Wave& wave : SpawnManager::instance->waveList) {
        wave.perkRscGainOnCleared = 3;
        wave.subWaveList = {{.prefab = monkey.Pick(Creep_DB::GetList()), .spawnCount = 6, .HP = 600},
                            {.prefab = monkey.Pick(Creep_DB::GetList()), .delay = 2, .spawnCount = 6}};
    }

    Watch watch;
    for (int tick = 0; !GameControl::IsGameOver(); ++tick) {
        // At 0.1 seconds a tick this allows 500 seconds of play.
        ASSERT_LT(tick, 5000) << "the level does not end";
        // The player stops after 120 seconds, and the remaining waves meet the mazes as they then
        // stand.
        if (tick < 1200) monkey.Act();
        level.Run(0.1);
        ASSERT_LT(watch.LongestStandstill(), 15) << "at tick " << tick;
        // The distance is infinite once towers close every route, which building must never bring
        // about.
        ASSERT_LT(level.Get<Path>("Start").GetDistanceToEnd(), infinity) << "the way was shut at tick " << tick;
        // The smallest of the three balances stands for all: none may be overspent.
        ASSERT_GE(std::min({RscManager::GetResourceList()[0], PerkManager::GetRsc(), AbilityManager::GetRsc()}), 0);
    }

    EXPECT_TRUE(GameControl::instance->playerWon);
    EXPECT_THAT(level.Problems(), testing::IsEmpty());
    // A wave called early or overlapping another must still be cleared exactly once.
    for (int i = 0; i < waveCount; ++i)
        EXPECT_EQ(std::ranges::count(level.log(), fmt::format("Wave-{} cleared", i), &TestApp::LogLine::text), 1) << i;
    // Without this a run in which some action never succeeded would pass and prove nothing about
    // it.
    for (const char* action : {"build", "sell", "upgrade", "ability", "perk"})
        EXPECT_GT(monkey.done[action], 0) << action;
    for (const Ability& ability : Ability_DB::GetList()) EXPECT_GE(level.store().GetInt(ability.StockKey()), 0);
}

// Seeds 0 to 7 play each of the four grids twice; fewer than four would leave a grid out.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8));

}  // namespace
}  // namespace Garvek
