// The real program, on an empty store and a real display.
#include <fstream>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/Desktop.h"
#include "support/ProcessUsage.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// One run of the program in a temporary folder of its own, which holds the executable, its
// settings and the file that mirrors the screen.
class Program {
public:
    explicit Program(const char* firstScene) {
        const std::string at = folder_.path();
        std::filesystem::copy(Desktop::ProgramFolder() / "kestrix", at);
        std::filesystem::create_directory_symlink(ProjectFolder() / "content", folder_.path() / "content");
        folder_.Write("settings.yaml", fmt::format("{{SERVER: 'http://127.0.0.1:1', GAME_ID: a, API_KEY: b, "
                                                   "WEB_PAGE: 'https://kestrix.example', FIRST_SCENE: {}}}",
                                                   firstScene));
        // Taken after the copying and after display_ has been constructed, so neither counts
        // towards the first picture.
        startedAt_ = Clock::now();
        process_.emplace(
            fmt::format("env DISPLAY={0} XDG_DATA_HOME={1} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                        "DBUS_SESSION_BUS_ADDRESS=disabled: {1}/kestrix",
                        display_.name(), at));
    }

    /// Returns the time since the start.
    Seconds AwaitPicture() const {
        // Polling every 2 ms limits the precision: the picture may have been there for about that
        // long before it is noticed.
        while (!ShowsPicture()) {
            if (Clock::now() - startedAt_ > 20s) throw std::runtime_error("no picture");
            std::this_thread::sleep_for(2ms);
        }
        return Clock::now() - startedAt_;
    }

    ProcessUsage usage() const { return ProcessUsage(process_->id()); }

private:
    /// Whether the last row but a hundred of the X server's screen, which ends its file, is anything but black.
    bool ShowsPicture() const {
        constexpr int rowBytes = 4 * 1366;
        std::string row(rowBytes, 0);
        // While the file is missing or too short, the seek or read fails and the row keeps its
        // zeros, which counts as no picture yet.
        std::ifstream screen(folder_.path() / "Xvfb_screen0", std::ios::binary);
        screen.seekg(-100 * rowBytes, std::ios::end).read(row.data(), rowBytes);
        // At 4 bytes a pixel the row has 5464 bytes and must have fewer than 2732 zeros. A
        // coloured row passes even if one byte in each pixel stays 0, as that makes only 1366.
        return std::ranges::count(row, 0) < rowBytes / 2;
    }

    // The order of these members matters: display_ needs the path of folder_, and process_, being
    // last, is destroyed before the display and the folder it uses.
    TempFolder folder_;
    VirtualDisplay display_{"-fbdir " + folder_.path().string()};
    Clock::time_point startedAt_;
    std::optional<ChildProcess> process_;
};

void FirstPicture(benchmark::State& state, const char* scene) {
    // The temporary Program lives to the end of the statement, so its teardown comes after the
    // time is taken.
    for ([[maybe_unused]] auto start : state) state.SetIterationTime(Program(scene).AwaitPicture().count());
}
BENCHMARK_CAPTURE(FirstPicture, Intro, "00_Intro")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPicture, MainMenu, "01_MainMenu")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// How many cores it keeps busy, and how much memory it has needed, once it has been left alone for a while.
void LeftAlone(benchmark::State& state, const char* scene) {
    constexpr Seconds settling = 5.5s, watching = 2s;
    const Program program(scene);
    program.AwaitPicture();
    std::this_thread::sleep_for(settling);
    // Read after the settling time, so the work of starting up stays out of the cores figure.
    const double before = program.usage().ProcessorSeconds();
    for ([[maybe_unused]] auto watch : state) std::this_thread::sleep_for(watching);
    // Processor time over watched time: 0.5 s used in 2 s gives 0.25 cores.
    state.counters["cores"] = (program.usage().ProcessorSeconds() - before) / watching.count();
    state.counters["peak_MB"] = program.usage().PeakMegabytes();
}
// The single iteration is needed, as the cores figure divides by one watching span; two would
// double it.
BENCHMARK_CAPTURE(LeftAlone, MainMenu, "01_MainMenu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LeftAlone, LevelSelect, "02_LevelSelect")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Engine
