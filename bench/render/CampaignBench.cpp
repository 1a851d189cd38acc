#include <benchmark/benchmark.h>

#include "engine/render/gl/Mesh.h"
#include "level/building/TowerManager.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/waves/SpawnManager.h"
#include "playtest/Playtest.h"

namespace Garvek {
namespace {

/// With the slots and perks of this difficulty the test player builds the most.
constexpr int insane = 3;

std::size_t CountUnits() {
    return SpawnManager::GetActiveUnitList().size() + TowerManager::GetActiveTowerList().size();
}

std::size_t MostUnits(const std::string& scene) {
    std::size_t most = 0;
    Playtest(scene, {.difficulty = insane}).PlayUntil([&] {
        most = std::max(most, CountUnits());
        return false;
    });
    return most;
}

/// Whole frames at 1366 x 768, from the moment of the test player's game at which the most units are on the field.
void HeaviestWave(benchmark::State& state) {
    const std::string scene = LevelNameMapping::SceneOf(static_cast<int>(state.range()));
    state.SetLabel(scene);
    const std::size_t most = MostUnits(scene);
    Playtest replay(scene, {.difficulty = insane});
    replay.PlayUntil([&] { return CountUnits() == most; });
    if (CountUnits() != most) return state.SkipWithError("the game went differently the second time");
    state.counters["units"] = static_cast<double>(most);
    state.counters["wave"] = SpawnManager::GetCurrentWaveIndex() + 1;

    for (int warmUp = 0; warmUp < 3; ++warmUp) replay.game().Screenshot();
    const auto before = Gl::Mesh::DrawCalls();
    for (auto _ : state) benchmark::DoNotOptimize(replay.game().Screenshot());
    state.counters["drawCalls"] = {double(Gl::Mesh::DrawCalls() - before), benchmark::Counter::kAvgIterations};
}
BENCHMARK(HeaviestWave)
    ->DenseRange(1, LevelNameMapping::levelCount)
    ->Iterations(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Garvek
