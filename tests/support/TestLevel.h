#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "combat/units/UnitTower.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "support/TestGame.h"

namespace Garvek {

/// A small level of plain objects, with no interface. Its units are the templates in tests/content/templates/fixture.
class TestLevel : public TestGame {
public:
    /// Scenes that a fixture may pose as: level 3 of the catalogue, and one outside it.
    static constexpr auto catalogued = "Desert_1", uncatalogued = "Fixture";

    /// A straight path, 16 long, from x = -8 to x = 8.
    static inline const std::string road =
        "{name: Road, Path: {waypointTList: [A, B]}, children: [{name: A, position: [-8, 0, 0]},"
        " {name: B, position: [8, 0, 0]}]}";

    struct Setup {
        std::string scene = uncatalogued;
        // The fields of GameControl, RscManager, SpawnManager, TowerManager and AStar, in YAML.
        std::string control = "", resources = "", spawner = "";
        std::string building = "buildableList: [/fixture/Wall, /fixture/Mine, /fixture/Turret]", grid = "";
        std::vector<std::string> objects{road};
        unsigned shuffle = 0;  ///< other than 0, the seed of the order in which the objects are created
    };

    explicit TestLevel(Options options = {}) : TestGame(WithScenes(std::move(options))) {
        Scene::AddFolder("fixtures", [this](const Node&, SceneObject& root) { BuildObjects(objects_, root); });
    }
    explicit TestLevel(const Setup& setup) : TestLevel() { Start(setup); }

    /// Opens the level and runs it until the scene's own towers stand on the grid.
    void Start(const Setup& setup) {
        std::vector<std::string> objects{
            "{name: GameControl, GameControl: {" + setup.control + "}}",
            "{name: Resources, RscManager: {" + setup.resources + "}}",
            "{name: Spawner, SpawnManager: {" + setup.spawner + "}}",
            "{name: Building, TowerManager: {" + setup.building + "}}",
            "{name: Grid, AStar: {" + setup.grid + "}}",
            "{name: Camera, tag: MainCamera, position: [0, 50, 0], rotation: [90, 0, 0], Camera: {}}"};
        objects.insert(objects.end(), setup.objects.begin(), setup.objects.end());
        if (setup.shuffle != 0) std::ranges::shuffle(objects, std::mt19937(setup.shuffle));
        objects_ = Node::Parse(fmt::format("[{}]", fmt::join(objects, ",\n")), "fixture level");
        Open(setup.scene);
        RunFrames(3);
    }

    static std::string Platform(std::string_view name, float x, float z, float width, float depth, float yaw = 0) {
        return fmt::format(
            "{{name: {}, position: [{}, 0, {}], rotation: [90, {}, 0], scale: [{}, {}, 1],"
            " BoxCollider: {{size: [1, 1, 0]}}, BuildPlatform: {{}}}}",
            name, x, z, yaw, width, depth);
    }

    /// A stop is a point, "[x, y, z]", or the name of a platform.
    static std::string PathThrough(std::string_view name, std::vector<std::string> stops,
                                   std::string_view fields = "") {
        std::vector<std::string> points;
        for (std::string& stop : stops) {
            if (!stop.starts_with('[')) continue;
            points.push_back(fmt::format("{{name: Stop{}, position: {}}}", points.size(), stop));
            stop = fmt::format("Stop{}", points.size() - 1);
        }
        return fmt::format("{{name: {}, Path: {{waypointTList: [{}], {}}}, children: [{}]}}", name,
                           fmt::join(stops, ", "), fields, fmt::join(points, ", "));
    }

    /// `count` equal waves of one group, as a field of SpawnManager. Each pays 20 coins and 100 points.
    static std::string Waves(int count, std::string_view group = "spawnCount: 1") {
        const std::string wave =
            fmt::format("{{rscGainOnCleared: [20, 100], subWaveList: [{{prefab: /fixture/Creep, {}}}]}}", group);
        return fmt::format("waveList: [{}]", fmt::join(std::vector(count, wave), ", "));
    }

    template <class T>
    T& Get(std::string_view object) {
        return *Find(object).GetComponent<T>();
    }

    static UnitTower* Tower(const std::string& name) {
        return LoadTemplate("fixture/" + name).GetComponent<UnitTower>();
    }

    /// Builds for free on the nearest node, and lets the routes be planned again.
    UnitTower* Build(const std::string& tower, std::string_view platformName, Vec3 near) {
        BuildPlatform& platform = Get<BuildPlatform>(platformName);
        UnitTower* built = TowerManager::BuildTower(Tower(tower), &platform, platform.GetNearestNode(near)->ID, false);
        RunFrames(3);
        return built;
    }

    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }

private:
    static Options WithScenes(Options options) {
        for (const char* scene : {catalogued, uncatalogued})
            options.files[fmt::format("fixtures/{}.yaml", scene)] = "[]";
        return options;
    }

    Node objects_;
};

}  // namespace Garvek
