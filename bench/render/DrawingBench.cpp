// Whole frames at 1366 x 768, each drawn and read back, so the time includes all that the driver does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "combat/databases/Tower_DB.h"
#include "combat/units/UnitTower.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/frame/DrawList.h"
#include "engine/widgets/WidgetRenderer.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/paths/Path.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

constexpr auto stage = R"(
- {name: Eye, tag: MainCamera, position: [0, 24, -20], rotation: [52, 0, 0], Camera: {}}
- {name: Sun, rotation: [42, 50, 0], Lighting: {}}
- {name: Sky, Sky: {}}
- name: Interface
  Canvas: {}
  children:
    - name: Top
      Rect: {anchor: fill-top, size: 72}
      Image: {sprite: frames/Panel}
      HorizontalLayout: {spacing: 12, padding: 8}
      children: [{repeat: 6, use: ui/ValueBox, with: {text: "${index}250"}}]
    - name: Bottom
      Rect: {anchor: fill-bottom, size: 96}
      Image: {sprite: frames/Panel}
      HorizontalLayout: {spacing: 12, padding: 8}
      children: [{repeat: 11, use: ui/IconButton, with: {icon: abilities/Nuke}}, {repeat: 2, use: ui/Button}]
    - name: Side
      use: ui/Panel
      Rect: {anchor: right, size: [280, 400]}
      VerticalLayout: {spacing: 6, padding: 16}
      children: [{repeat: 12, name: Stat, Rect: {size: [240, 24]}, Label: {text: "Damage per second ${index}"}}]
)";

constexpr auto weatherAndFire = R"(
- name: Snow
  position: [0, 8, 0]
  ParticleSystem: {rate: 100, prewarm: true, shape: Box, box: [40, 0, 30], lifetime: 8, size: 0.1, wind: [0, -1, 0]}
- name: Fires
  ParticleSystem: {rate: 400, prewarm: true, shape: Box, box: [24, 0, 16], speed: 1, texture: particles/Flame}
)";

/// Walks in a small circle.
class Pacer : public Component {
public:
    void OnFrame() override {
        transform().Rotate(upAxis, 90 * Time::Delta());
        transform().Translate(transform().forward() * Time::Delta());
    }
};

/// A flat-shaded surface of `2 * side * side` triangles; `place` maps the unit square onto it.
Asset<Model> Surface(int side, const std::function<Vec3(Vec2)>& place) {
    auto model = std::make_shared<Model>();
    for (int cell = 0; cell < side * side; ++cell) {
        const auto corner = [&](int x, int y) { return place(Vec2(cell % side + x, cell / side + y) / float(side)); };
        const Vec3 normal = Normalized(glm::cross(corner(1, 1) - corner(0, 0), corner(1, 0) - corner(0, 1)));
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) model->indices.push_back(4 * cell + index);
        for (const Vec3 point : {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)})
            model->vertices.push_back({point, normal, {0.7f, 0.6f, 0.5f}});
    }
    return model;
}

Asset<Model> Ground(int side) {
    return Surface(side, [](Vec2 at) { return Vec3(64 * at.x - 32, std::sin(at.x * 40) / 8, 48 * at.y - 20); });
}

/// Strews `count` balls of `2 * side * side` triangles, of `kinds` separate models, over the view.
void Strew(int count, int kinds, int side, bool moving) {
    std::vector<Asset<Model>> models;
    for (int kind = 0; kind < kinds; ++kind)
        models.push_back(
            Surface(side, [](Vec2 at) { return Euler(90 - 180 * at.y, -360 * at.x, 0) * forwardAxis * 0.4f; }));
    for (int i = 0; i < count; ++i) {
        SceneObject& ball = CreateObject("Ball");
        ball.transform().SetPosition({Random::Game().Range(-16.f, 16.f), 0.5f, Random::Game().Range(-11.f, 13.f)});
        ball.AddComponent<ModelRenderer>().model = models[i % kinds];
        if (moving) ball.AddComponent<Pacer>();
    }
}

/// 300 moving models of 60,000 triangles in all.
void OpenCrowd(TestApp& app) {
    app.OpenObjects(stage);
    CreateObject("Ground").AddComponent<ModelRenderer>().model = Ground(8);
    Strew(300, 20, 10, true);
}

/// A crowded level: 25,000 triangles of ground, 29,000 of scenery and 51,000 in the parts of creeps and towers.
void OpenBattle(TestApp& app) {
    app.OpenObjects(fmt::format("{}{}", stage, weatherAndFire));
    CreateObject("Ground").AddComponent<ModelRenderer>().model = Ground(112);
    Strew(400, 12, 6, false);
    Strew(400, 40, 8, true);
}

/// The campaign's first level under the game's own interface, before the first wave.
void OpenLevel(TestApp& app) { app.Open("Winter_1"); }

/// The same level with 30 towers of the eleven kinds firing at 100 creeps, which circle its road and never die.
void OpenSiege(TestApp& app) {
    constexpr int towers = 30, towerKinds = 11, creeps = 100;
    OpenLevel(app);
    int built = 0;
    for (BuildPlatform* platform : Scene::FindComponents<BuildPlatform>())
        for (int node = 0; node < std::ssize(platform->GetNodeGraph()) && built < towers; ++node)
            TowerManager::BuildTower(Tower_DB::GetList()[built++ % towerKinds], platform, node, false);

    GameControl::instance->life = GameControl::instance->lifeCap = 1'000'000;
    auto& waves = SpawnManager::instance->waveList;
    waves.resize(1);
    SubWave& group = waves[0].subWaveList[0];
    group.spawnCount = creeps;
    group.spacing = 0.4f;
    group.HP = 1e6f;
    group.path->loop = group.path->warpToStart = true;
    SpawnManager::Spawn();
    app.Run(creeps * group.spacing + 5);
    if (built != towers || SpawnManager::GetActiveUnitList().size() != creeps) throw std::runtime_error("no siege");
}

void Frame(benchmark::State& state, void (*open)(TestApp&)) {
    TestGame app;
    open(app);
    for (int warmUp = 0; warmUp < 15; ++warmUp) app.Screenshot();
    const auto before = Gl::Mesh::DrawCalls();
    for (auto _ : state) benchmark::DoNotOptimize(app.Screenshot());
    state.counters["drawCalls"] = {double(Gl::Mesh::DrawCalls() - before), benchmark::Counter::kAvgIterations};
}

/// The rules, the layout, the gathering of the world and the batching of the widgets. That cannot be parted from
/// handing the widgets to the driver, so the figure is an upper bound.
void FrameBeforeGl(benchmark::State& state, void (*open)(TestApp&)) {
    TestGame app;
    open(app);
    app.Screenshot();
    DrawList list;
    WidgetRenderer widgets;
    const auto prepare = [&] {
        app.RunFrames();
        list.Gather(*Camera::Main(), 1366.f / 768);
        widgets.Draw(1366, 768);
    };
    for (int warmUp = 0; warmUp < 15; ++warmUp) prepare();
    for (auto _ : state) {
        state.PauseTiming();
        WorldRenderer::ReadPixels(1, 1);  // waits for the driver
        state.ResumeTiming();
        prepare();
    }
}

BENCHMARK_CAPTURE(Frame, Siege, OpenSiege)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Crowd, OpenCrowd)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Battle, OpenBattle)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Level, OpenLevel)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameBeforeGl, Siege, OpenSiege)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Garvek
