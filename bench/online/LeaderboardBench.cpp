// The top-250 list with names in the scripts that players write in.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/WorldRenderer.h"
#include "engine/widgets/WidgetRenderer.h"
#include "online/wire/Json.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

constexpr const char* mixedNames[] = {
    "محمد الأحمد",
    "שרה כהן",
    "สมชาย ใจดี",
    "अर्जुन शर्मा",
    "王小明",
    "山田 たろう",
    "김민준",
    "🦊Fox👍🎉",
    "Zoë Müller",
    "Łukasz",
    "Ελένη",
    "Дмитрий",
    "Sam שלום",
    "Nguyễn Văn",
    "José",
    "Z\u0337\u0322a\u0338\u031fl\u0335\u0328g\u0336\u0331o\u0334\u0330",
    "Maximilian-Alexander von Hohenzollern-Sigmaringen",
};

enum class Names { none, english, mixed };

/// 250 players, each name once: a number follows the name, as the game's own suggestions do.
std::string TopList(Names names) {
    std::vector<PlayerDTO> players;
    for (int place = 0; names != Names::none && place < 250; ++place) {
        const std::string name = names == Names::mixed
                                     ? fmt::format("{} {}", mixedNames[place % std::size(mixedNames)], place)
                                     : fmt::format("Commander {}", place);
        players.push_back({.score = 90000 - place,
                           .level = 9,
                           .name = name,
                           .playerUid = fmt::format("P{:04}", place),
                           .stars = 340 - place});
    }
    return ToJson(players);
}

void AwaitDriver(benchmark::State& state) {
    state.PauseTiming();
    WorldRenderer::ReadPixels(1, 1);
    state.ResumeTiming();
}

/// From the request to the widgets of the list's first frame, in a run that has shown only the intro, so that every
/// name is set and every glyph drawn afresh; the driver's drawing is left out. Its budget is that of loading a menu.
void LeaderboardShown(benchmark::State& state, Names names) {
    TestGame game;
    std::optional<WidgetRenderer> widgets;
    std::chrono::duration<double, std::milli> slowest{};
    for ([[maybe_unused]] auto load : state) {
        state.PauseTiming();
        game.Restart();
        game.store().SetString("leaderboardJson", TopList(names));
        game.Open("00_Intro");
        game.Screenshot();
        widgets.emplace();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.Open("06_Leaderboards");
        game.RunFrames();
        widgets->Draw(1366, 768);
        AwaitDriver(state);
        slowest =
            std::max<std::chrono::duration<double, std::milli>>(slowest, std::chrono::steady_clock::now() - start);
    }
    // The first load also opens the fonts.
    state.counters["slowest_ms"] = slowest.count();
}

/// A frame of that list, where nothing changes, without the driver's drawing.
void LeaderboardFrameBeforeGl(benchmark::State& state, Names names) {
    TestGame game;
    game.store().SetString("leaderboardJson", TopList(names));
    game.Open("06_Leaderboards");
    game.Screenshot();
    WidgetRenderer widgets;
    for ([[maybe_unused]] auto frame : state) {
        AwaitDriver(state);
        game.RunFrames();
        widgets.Draw(1366, 768);
    }
}

BENCHMARK_CAPTURE(LeaderboardShown, Empty, Names::none)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardShown, English, Names::english)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardShown, Mixed, Names::mixed)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardFrameBeforeGl, English, Names::english)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardFrameBeforeGl, Mixed, Names::mixed)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Garvek
