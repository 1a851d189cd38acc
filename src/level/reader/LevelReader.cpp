/*
 * Turns a level's description into a scene below one root object. ReadLevel splits the description
 * into sections, combines the region's look from its layers and makes the map, which the later
 * steps share. The order matters: build platforms come before the routes, which use those of the
 * mazes as waypoints; paths come before the waves, which are sent along them; and the rules are
 * placed before their components are filled in or asked for settings. Rules, camera and interface
 * start from a template, with the level's own section laid over it.
 */
#include "level/reader/LevelReader.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/platform/Input.h"
#include "engine/render/ModelRenderer.h"
#include "level/building/TowerManager.h"
#include "level/reader/BuildSites.h"
#include "level/reader/Placement.h"
#include "level/reader/RouteReader.h"
#include "level/reader/WaveTable.h"
#include "level/reader/landscape/Landscape.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

// Sections stay raw nodes until the step that uses them, so a fault can be blamed on the node it
// came from; `pace` alone is read at once.
struct LevelFile {
    Node region, look, map, routes, waves, rules, interface, camera, objects;
    WavePace pace;

    static void Describe(Fields<LevelFile>& fields) {
        fields.Add("region", &LevelFile::region).Add("look", &LevelFile::look).Add("map", &LevelFile::map);
        fields.Add("routes", &LevelFile::routes).Add("pace", &LevelFile::pace).Add("waves", &LevelFile::waves);
        fields.Add("rules", &LevelFile::rules).Add("interface", &LevelFile::interface);
        fields.Add("camera", &LevelFile::camera).Add("objects", &LevelFile::objects);
    }
};

Node LaidOver(const Node& base, const Node& changes) { return changes ? base.Merged(changes) : base; }

// Later layers win: the common file, then the region's own, then the level's `look`.
Region ReadRegion(const LevelFile& level) {
    Node own;
    LoadOnBehalfOf(level.region, [&] { own = Content::Read("regions/" + level.region.text() + ".yaml"); });
    return Read<Region>(LaidOver(Content::Read("regions/Common.yaml").Merged(own), level.look));
}

/// The camera's parameters that show the whole map between the bars of the interface, on this screen.
Node Framing(const LevelMap& map, const Node& source) {
    // The distance is the larger of what the map's depth and its width ask for. At an aspect of 2,
    // a map of 20 by 10 takes max(15.6, 13.7 + 1.2) = 15.6, and one of 30 by 10 takes 20.55 + 1.2
    // = 21.75.
    const Vec2 size(map.area().size);
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float distance = std::max(size.y * 1.56f, size.x * 1.37f / aspect + size.y * 0.12f);
    const auto number = [&](float value) { return source.MakeText(fmt::format("{:.2f}", value)); };
    return source.MakeMap({{"distance", number(distance)},
                           {"minZoomDistance", number(distance * 0.4f)},
                           {"maxZoomDistance", number(distance * 1.15f)}});
}

void AddCellObjects(const LevelMap& map, SceneObject& root) {
    map.area().ForEach([&](Cell cell) {
        const CellKind& kind = map[cell];
        // On a plot the object is raised by the pad's height, to stand on the pad.
        const float height = map.region().HeightOf(kind.tier) + (kind.use == CellKind::Use::Plot ? padHeight : 0);
        if (kind.object) Place(kind.object, root, {map.Center(cell, height)});
    });
}

void AddLandscape(const LevelMap& map, const Node& source, SceneObject& root) {
    // These come first, named by their keys, because the water is looked up by name below. An
    // entry without a description makes no object.
    for (const auto& [name, description] : map.region().objects)
        if (description) Place(description, root).name = name;

    const Landscape landscape(map);
    landscape.AddTo(CreateObject("Ground", &root));
    SceneObject* water = root.FindChild("Water");
    if (!water) source.Fail("the region has no object \"Water\"");
    water->GetOrAddComponent<ModelRenderer>().model = landscape.MakeWater();
}

}  // namespace

void ReadLevel(const Node& source, SceneObject& root) {
    for (const char* key : {"region", "map", "routes"}) source.Require(key);
    const auto level = Read<LevelFile>(Content::Substitute(source));
    const Region region = ReadRegion(level);
    const LevelMap map(level.map, region);

    const std::vector<SceneObject*> mazes = AddBuildPlatforms(map, root);
    const std::vector<Path*> paths = RouteReader(map, mazes, root).Read(level.routes);
    // ReadGroup falls back on the first path, so an empty list must stop here.
    if (paths.empty()) level.routes.Fail("expected a route");
    AddCellObjects(map, root);
    AddLandscape(map, source, root);

    SceneObject& rules = Place(LaidOver(Using("level/Rules", source), level.rules), root);
    // The one part of a level that nothing else asks for: the rest, and the interface, read its state and its life.
    if (!rules.GetComponent<GameControl>())
        (level.rules ? level.rules : source).Fail("the level's rules have no GameControl, which runs the level");
    // A spawner that the rules bring along keeps its settings, such as `endlessMode`; its wave
    // list is replaced.
    SpawnManager& spawner = rules.GetOrAddComponent<SpawnManager>();
    spawner.waveList = ReadWaveTable(level.waves, level.pace, paths);
    // Without a wave a level could never be won; an endless one makes its own.
    if (spawner.waveList.empty() && !spawner.endlessMode)
        (level.waves ? level.waves : source).Fail("expected \"waves\": a list of them, or how many to generate");
    if (rules.GetOrAddComponent<TowerManager>().freeFormMode) FenceOpenLand(map, root);

    // The computed framing lies over the template and the level's `camera` over both, so a level
    // can still set its own distance.
    const Node camera = Using("level/CameraRig", source).Merged(source.MakeMap({{"with", Framing(map, source)}}));
    Place(LaidOver(camera, level.camera), root);
    Place(Using("level/Selection", source), root);
    Place(LaidOver(Using("level/Interface", source), level.interface), root);
    BuildObjects(level.objects, root);
}

}  // namespace Garvek
