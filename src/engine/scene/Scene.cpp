/*
 * Gives game code its functions for creating, copying, destroying and finding objects and for
 * changing scenes, most of which forward to the current `World`. Two tables are kept here: the
 * reader for each content folder, and the component that must run a given scene. A scene is known
 * by its file name within a registered folder, and `Load` hands the `World` a closure that reads
 * that file when called.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

SceneObject& HolderFor(SceneObject* parent) { return parent ? *parent : World::Current().sceneRoot(); }

// The "scenes" folder is present from the first use, so plain scenes need no `AddFolder`.
std::map<std::string, Scene::Reader>& ReadersByFolder() {
    static std::map<std::string, Scene::Reader> readers{
        {"scenes", [](const Node& source, SceneObject& root) { BuildObjects(source, root); }}};
    return readers;
}

std::map<std::string, Scene::Runner, std::less<>>& Runners() {
    static std::map<std::string, Scene::Runner, std::less<>> runners;
    return runners;
}

}  // namespace

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return World::Current().Create(std::move(name), HolderFor(parent));
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = World::Current().Copy(original, HolderFor(parent));
    World::Release(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
    SceneObject& copy = World::Current().Copy(original, HolderFor(nullptr));
    // The pose is set between `Copy` and `Release`, so the first callbacks already see it. The
    // scale stays that of the copy.
    copy.transform().SetLocal({position, rotation, copy.transform().localScale()});
    World::Release(copy);
    return copy;
}

void Destroy(SceneObject* object, float delay) {
    if (!object) return;
    if (object->IsTemplate()) return Log::Error("The template " + object->name + " cannot be destroyed");
    // The delay becomes a point in game time here, so a delay of 0 means the present moment.
    World::Current().DestroyAt(*object, Time::PreciseNow() + delay);
}

void Destroy(Component* component) {
    if (component) World::Current().DestroySoon(*component);
}

void KeepAcrossScenes(SceneObject& object) { object.SetParent(&World::Current().survivorRoot()); }

void Scene::Load(std::string_view name) {
    // Looked up among the known names, so that a name from the saved values cannot reach any other file.
    for (const auto& [folder, reader] : ReadersByFolder()) {
        // Folders are tried in alphabetical order, so a name found in both "levels" and "scenes"
        // would open the one in "levels". The binary search needs each folder's list to be sorted.
        if (!std::ranges::binary_search(Content::List(folder), name)) continue;
        const std::string file = folder + "/" + std::string(name) + ".yaml";
        // For "01_MainMenu" in "scenes", the reader gets "scenes/01_MainMenu.yaml", while the
        // `World` is told "content/scenes/01_MainMenu.yaml". The closure owns copies of the path
        // and the reader, so it depends neither on this loop nor on a later `AddFolder`.
        return World::Current().RequestScene(
            std::string(name), "content/" + file,
            [file, read = reader](SceneObject& root) { read(Content::ReadRaw(file), root); });
    }
    Log::Error("There is no scene named \"" + std::string(name) + "\"");
}

void Scene::RequireName(const Node& name) {
    if (!std::ranges::binary_search(List(), name.text()))
        name.Fail(fmt::format("there is no scene named \"{}\"", name.text()));
}

const std::string& Scene::Name() { return World::Current().sceneName(); }

const std::string& Scene::Refused() { return World::Current().refusedName(); }

const std::string& Scene::File() { return World::Current().sceneFile(); }

SceneObject& Scene::Aside() { return World::Current().asideRoot(); }

// A second call for the same scene replaces its runner.
void Scene::RunBy(std::string scene, std::string runner, bool (*is)(const Component&)) {
    Runners()[std::move(scene)] = {std::move(runner), is};
}

// The pointer leads into the map and stays valid as other scenes are added, but a later `RunBy`
// for this scene changes what it shows.
const Scene::Runner* Scene::RunnerOf(std::string_view scene) {
    const auto found = Runners().find(scene);
    return found == Runners().end() ? nullptr : &found->second;
}

std::vector<std::string> Scene::List() {
    std::vector<std::string> names;
    for (const auto& [folder, reader] : ReadersByFolder())
        std::ranges::move(Content::List(folder), std::back_inserter(names));
    // Sorted once more because joined folders are not in order as a whole: "b" from one folder may
    // precede "a" from the next. `RequireName` searches this list by bisection. A name that is in
    // two folders appears twice.
    std::ranges::sort(names);
    return names;
}

// Naming a folder that is already there, "scenes" included, replaces its reader.
void Scene::AddFolder(std::string folder, Reader reader) { ReadersByFolder()[std::move(folder)] = std::move(reader); }

SceneObject* Scene::FindObject(const std::function<bool(SceneObject&)>& matches, Include include) {
    return World::Current().Find(matches, include);
}

std::vector<SceneObject*> Scene::FindObjects(const std::function<bool(SceneObject&)>& matches, Include include) {
    std::vector<SceneObject*> found;
    const auto collect = [&](SceneObject& object) {
        if (matches(object)) found.push_back(&object);
        // Refusing every object keeps `FindObject` going to the end, so its own result means
        // nothing here and the matches gather in `found`.
        return false;
    };
    FindObject(collect, include);
    return found;
}

SceneObject* Scene::FindByName(std::string_view name, Include include) {
    return FindObject([name](const SceneObject& object) { return object.name == name; }, include);
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    return FindObjects([tag](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace Engine
