/*
 * Times a crowded combat frame in a scene assembled from inline text. Siege gives the templates to
 * the game, Besiege opens the looped path, adds turrets and creeps around it and starts play, and
 * each iteration then runs one frame. Path, creeps and turrets share one ring formula, so they
 * line up.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "combat/units/UnitCreep.h"
#include "engine/assets/Templates.h"
#include "level/paths/Path.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

constexpr int waypoints = 16;
constexpr int steps = 3000;
// Must equal the hp in the Creep template, because Siege works out the damage as the difference
// from it.
constexpr float creepHP = 1e6f;

Vec3 OnRing(int place, int places, float radius) {
    // The casts keep the division from truncating: place 4 of 16 gives a quarter turn, about (0,
    // 0, radius).
    const float angle = 2 * pi * static_cast<float>(place) / static_cast<float>(places);
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

std::string RingScene() {
    std::string names, points;
    for (int i = 0; i < waypoints; ++i) {
        const Vec3 point = OnRing(i, waypoints, 20);
        names += fmt::format("P{}, ", i);
        points += fmt::format("{{name: P{}, position: [{}, 0, {}]}}, ", i, point.x, point.z);
    }
    return fmt::format(R"(
- {{name: GameControl, GameControl: {{}}, RscManager: {{}}, TowerManager: {{}}, PerkManager: {{}}, SpawnManager: {{waveList: [{{}}]}}}}
- {{name: Ring, Path: {{loop: true, waypointTList: [{}]}}, children: [{}]}})",
                       names, points);
}

const std::map<std::string, std::string> units = {
    {"DB/DamageTableDB.yaml", "{}"},
    {"templates/Creep.yaml", "UnitCreep: {lifeLostOnDestination: 0, statsList: [{hp: 1000000, speed: 2}]}"},
    {"templates/Shot.yaml", "ShootObject: {speed: 10, elevation: 0}"},
    {"templates/Tower.yaml", R"(
UnitTower:
  shootObject: /Shot
  targetMode: LeastHP
  statsList: [{attackRange: 3, cooldown: 0.5, damageMin: 1, damageMax: 1}])"}};

void Besiege(TestGame& game, int creeps, int towers) {
    game.OpenObjects(RingScene());
    // Radius 18 puts the turrets 2 units inside the creeps' ring, within their attackRange of 3.
    for (int i = 0; i < towers; ++i) Instantiate(LoadTemplate("Tower"), OnRing(i, towers, 18), noRotation);
    game.Run(1.1);
    Path* ring = Scene::FindComponent<Path>();
    for (int i = 0; i < creeps; ++i) {
        auto* creep =
            ObjectPoolManager::Spawn(&LoadTemplate("Creep"), OnRing(i, creeps, 20))->GetComponent<UnitCreep>();
        // Picks the next waypoint ahead: creep 500 of 1000 stands at waypoint 8 and gets 9, while
        // creep 999 gets 16 % 16 = 0, which closes the ring.
        creep->Init(0, ring, (i * waypoints / creeps + 1) % waypoints, 0, false);
        SpawnManager::SubUnitSpawned(creep);
    }
    GameControl::StartGame();
}

/// Creeps circle a ring while turrets fire homing shots at them. An iteration is a whole undrawn frame of one fixed
/// step.
void Siege(benchmark::State& state) {
    TestGame game({.files = units});
    Besiege(game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) game.RunFrames();

    double hits = 0;
    for (const Unit* creep : SpawnManager::GetActiveUnitList()) hits += creepHP - creep->hp;
    state.counters["hits"] = hits;
}
// The fixed iteration count keeps the hits counter comparable between runs, since it grows with
// every frame.
BENCHMARK(Siege)->Args({1000, 100})->Args({4000, 400})->Iterations(steps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Garvek
