#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/Desktop.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

namespace Garvek {
namespace {

/// From the request to the end of the scene's first frame, in a run that has read no content yet.
void SceneLoad(benchmark::State& state, const std::string& scene) {
    TestGame game;
    game.store().SetInt("highestLevel", 29);
    game.store().SetString("nextScene", "Winter_1");
    for ([[maybe_unused]] auto load : state) {
        state.PauseTiming();
        game.Restart();
        state.ResumeTiming();
        game.Open(scene);
    }
}

/// The same with the first picture, for which no sprite or glyph is ready yet.
void SceneShown(benchmark::State& state, const std::string& scene) {
    TestGame game;
    game.store().SetInt("highestLevel", 29);
    game.store().SetString("nextScene", "Winter_1");
    for ([[maybe_unused]] auto load : state) {
        state.PauseTiming();
        game.Restart();
        game.Open("00_Intro");
        game.Screenshot();
        state.ResumeTiming();
        game.Open(scene);
        game.Screenshot();
    }
}

const bool registered = [] {
    for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "content/scenes")) {
        const std::string scene = file.path().stem();
        for (const auto& [name, run] : {std::pair{"SceneLoad/", &SceneLoad}, {"SceneShown/", &SceneShown}})
            benchmark::RegisterBenchmark((name + scene).c_str(), run, scene)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

/// Whether the last row but a hundred of the X server's screen, which ends its file, is anything but black.
bool ShowsPicture(const std::filesystem::path& screenFile) {
    constexpr int rowBytes = 4 * 1366;
    std::string row(rowBytes, 0);
    std::ifstream(screenFile, std::ios::binary).seekg(-100 * rowBytes, std::ios::end).read(row.data(), rowBytes);
    return std::ranges::count(row, 0) < rowBytes / 2;
}

/// From starting the real program, on an empty store, to its first picture on a real display.
void FirstPicture(benchmark::State& state, const char* scene) {
    for ([[maybe_unused]] auto start : state) {
        TempFolder folder;
        const std::string at = folder.path();
        std::filesystem::copy(Desktop::ProgramFolder() / "kestrix", at);
        std::filesystem::create_directory_symlink(ProjectFolder() / "content", folder.path() / "content");
        folder.Write("settings.yaml", fmt::format("{{SERVER: 'http://127.0.0.1:1', GAME_ID: a, API_KEY: b, "
                                                  "WEB_PAGE: 'https://kestrix.example', FIRST_SCENE: {}}}",
                                                  scene));
        const VirtualDisplay display("-fbdir " + at);

        const auto begin = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        };
        const ChildProcess game(
            fmt::format("env DISPLAY={0} XDG_DATA_HOME={1} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                        "DBUS_SESSION_BUS_ADDRESS=disabled: {1}/kestrix",
                        display.name(), at));
        while (!ShowsPicture(folder.path() / "Xvfb_screen0")) {
            if (elapsed() > 20) return state.SkipWithError("no picture");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        state.SetIterationTime(elapsed());
    }
}
BENCHMARK_CAPTURE(FirstPicture, Intro, "00_Intro")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPicture, MainMenu, "01_MainMenu")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Garvek
