/*
 * Measures two costs of the interface: a whole frame in which many widgets change, and the setting
 * of a single very long text. The first opens a scene from inline YAML and alters its moving items
 * before each frame. The second builds its text once and lays it out in a new block each time.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/text/TextBlock.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

// The repeats make 5 bars of 26 boxes, 130 in all, of which only the 52 in the two shown bars are
// active.
constexpr auto interface = R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Overlay
      CanvasGroup: {blocksPointer: false}
      children:
        - repeat: 100
          name: Moving
          Rect: {size: [40, 6]}
          Image: {}
          Slider: {fill: Fill, interactable: false}
          children: [{name: Fill, Image: {}}]
        - {repeat: 30, name: Moving, Rect: {size: 40}, Label: {}}
    - repeat: [{shown: true}, {shown: true}, {shown: false}, {shown: false}, {shown: false}]
      name: Bar
      active: $shown
      Rect: {anchor: fill-top, size: 64}
      HorizontalLayout: {}
      children: [{repeat: 26, use: ui/ValueBox, Button: {}}]
)";

/// A frame without drawing: 390 widgets, most of them hidden, under 100 bars and 30 texts that move and change.
void BusyInterface(benchmark::State& state) {
    TestApp app;
    app.OpenObjects(interface);
    app.MoveTo({600, 300});
    const auto moving = app.Find("Overlay").ChildrenSnapshot();
    const auto bars = Scene::FindComponents<Slider>();
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Counting up first makes the phase run 1, 2, ... 99, 0, so positions and slider values
        // differ from one frame to the next.
        const float phase = static_cast<float>(++frame % 100);
        for (SceneObject* item : moving) item->transform().SetLocalPosition({phase, phase, 0});
        for (Slider* bar : bars) bar->SetValue(phase / 100);
        // Relies on the YAML listing the 100 sliders before the 30 labels: skipping as many
        // children as there are sliders leaves just the labels.
        for (SceneObject* text : std::span(moving).subspan(bars.size())) text->GetComponent<Label>()->SetNumber(frame);
        app.RunFrames();
    }
}
BENCHMARK(BusyInterface)->Unit(benchmark::kMicrosecond);

/// Sets afresh a name of 10,000 characters, such as a hostile player may upload, to fit a row of the top list.
void HostileName(benchmark::State& state, std::u32string_view piece) {
    // Gives the combining marks of StackedMarks a letter to pile up on. The size counts code
    // points, and a longer piece may overshoot: five at a time ends at 10,001.
    std::u32string name = U"Z";
    while (name.size() < 10'000) name += piece;
    const std::string text = Utf8::Encode(name);
    for ([[maybe_unused]] auto iteration : state) {
        TextBlock block;
        block.Set(text, {.minSize = 12, .ellipsis = true}, {300, 40});
        benchmark::DoNotOptimize(block.glyphs().data());
    }
}
BENCHMARK_CAPTURE(HostileName, ArabicWords, U"\u0645\u062d\u0645\u062f ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HostileName, TwoDirections, U"ab \u05d0\u05d1 12 ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HostileName, StackedMarks, U"\u0301")->Unit(benchmark::kMillisecond);
// Each repeat opens two overrides and an isolate and closes none, so the nesting soon passes the
// 125 levels that Unicode's bidirectional algorithm allows.
BENCHMARK_CAPTURE(HostileName, DirectionControls, U"\u202e\u2067a\u202d")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
