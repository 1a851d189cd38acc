#include <benchmark/benchmark.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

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
        const float phase = static_cast<float>(++frame % 100);
        for (SceneObject* item : moving) item->transform().SetLocalPosition({phase, phase, 0});
        for (Slider* bar : bars) bar->SetValue(phase / 100);
        for (SceneObject* text : std::span(moving).subspan(bars.size())) text->GetComponent<Label>()->SetNumber(frame);
        app.RunFrames();
    }
}
BENCHMARK(BusyInterface)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
