#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "playtest/Loadout.h"
#include "support/ProcessUsage.h"
#include "support/ProjectFolder.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

std::vector<std::string> ScenesIn(const char* folder) {
    std::vector<std::string> scenes;
    for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "content" / folder))
        scenes.push_back(file.path().stem());
    std::ranges::sort(scenes);
    return scenes;
}

/// A game whose player has opened every level and chosen towers for the next.
class Veteran : public TestGame {
public:
    Veteran() {
        store().SetInt("highestLevel", 29);
        store().SetString("nextScene", "Winter_1");
        Loadout{.towers = {"Gatling", "Plasma", "Missile"}}.Save();
    }

    void Show(const std::string& scene) {
        Open(scene);
        Screenshot();
    }
};

/// From the request to the end of the scene's first picture, in a run that has shown only the intro. `load_ms` is the
/// part before that picture is drawn.
void SceneShown(benchmark::State& state, const std::string& scene) {
    Veteran game;
    std::chrono::duration<double, std::milli> loading{};
    for ([[maybe_unused]] auto load : state) {
        state.PauseTiming();
        game.Restart();
        game.Show("00_Intro");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.Open(scene);
        loading += std::chrono::steady_clock::now() - start;
        game.Screenshot();
    }
    state.counters["load_ms"] = {loading.count(), benchmark::Counter::kAvgIterations};
}

const bool registered = [] {
    for (const auto& [name, folder] : {std::pair{"MenuShown/", "scenes"}, {"LevelShown/", "levels"}})
        for (const std::string& scene : ScenesIn(folder))
            benchmark::RegisterBenchmark((name + scene).c_str(), SceneShown, scene)
                ->Iterations(2)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

/// Unlike resident memory, it leaves out the gaps in the heap, so a leak shows plainly.
double AllocatedMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Shows every menu and level in turn, four times over. The first round fills the caches; later ones must add nothing.
void Memory(benchmark::State& state) {
    constexpr int rounds = 4;
    std::vector<std::string> scenes = ScenesIn("scenes");
    std::ranges::copy(ScenesIn("levels"), std::back_inserter(scenes));
    const ProcessUsage usage(getpid());
    Veteran game;
    for ([[maybe_unused]] auto run : state)
        for (int round = 1; round <= rounds; ++round) {
            for (const std::string& scene : scenes) game.Show(scene);
            state.counters[fmt::format("resident{}_MB", round)] = usage.Megabytes();
            state.counters[fmt::format("allocated{}_MB", round)] = AllocatedMegabytes();
        }
    state.counters["loads"] = static_cast<double>(rounds * scenes.size());
    state.counters["peak_MB"] = usage.PeakMegabytes();
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Garvek
