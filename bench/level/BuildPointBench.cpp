#include <benchmark/benchmark.h>

#include "support/TestLevel.h"

namespace Garvek {
namespace {

/// A query from the screen point to the answer, on 30 x 30 cells that a road crosses. With `serpentine`, rows of
/// towers lead the creeps over the whole platform; without, one wall before the exit makes the search flood it.
void BuildPointQuery(benchmark::State& state) {
    const bool serpentine = state.range(0), diagonals = state.range(1);
    TestLevel level({.grid = fmt::format("diagonalNeighbour: {}", diagonals),
                     .objects = {TestLevel::Platform("Maze", 0.5f, 0.5f, 30, 30),
                                 TestLevel::PathThrough("Road", {"[-20, 0, -14]", "Maze", "[20, 0, -14]"})}});
    bool gapAtTop = true;
    for (int x = 14; x > (serpentine ? -14 : 13); x -= 4, gapAtTop = !gapAtTop)
        for (int z = gapAtTop ? -14 : -13; z <= (gapAtTop ? 14 : 15); ++z) level.Build("Wall", "Maze", Vec3(x, 0, z));

    // The last gap: the blocking test must try every cell before it says no.
    const Vec2 pointer = TestLevel::OnScreen({14, 0, 15});
    const SelectInfo answer = TowerManager::GetSelectInfo(pointer);
    if (!answer.AvailableForBuild() || !answer.PathBlocked()) return state.SkipWithError("the query missed the gap");
    for (auto _ : state) benchmark::DoNotOptimize(TowerManager::GetSelectInfo(pointer));
}
BENCHMARK(BuildPointQuery)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"serpentine", "diagonals"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Garvek
