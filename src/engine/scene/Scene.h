#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A new, empty, active object at the top of the scene or below `parent`.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// A copy of a template or a scene object, with the original's local pose and "Clone" added to its name. It takes
/// every component and described field, with references into the original pointed into the copy. An active copy gets
/// `OnCreate` and `OnEnable` at once.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, at the top of the scene and placed before its first callback.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation);

/// Takes effect at the end of the frame, or of the first frame after `delay` seconds of game time. Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component);

/// Moves the object to the top of the hierarchy and lets it survive scene loads.
void KeepAcrossScenes(SceneObject& object);

namespace Scene {

/// Replaces the running scene at the end of the frame; the frame's last request wins. A scene that is unknown or
/// faulty is logged as an error, and the running one goes on.
void Load(std::string_view name);

/// The running scene's; a new scene has its name before its first `OnCreate`.
const std::string& Name();

/// The scene that was last asked for and could not be opened, until another opens; else empty.
const std::string& Refused();

/// The running scene's content file, such as "content/scenes/01_MainMenu.yaml".
const std::string& File();

/// A hidden root of the running scene, for objects that stand in for what the scene lacks: what is below it is never
/// active and never found by a search, and goes with the scene.
SceneObject& Aside();

/// Makes `runner`, the component that `is` accepts, the one that runs the scene and leads out of it, such as a menu's
/// controller: where the scene holds none that takes part, it is not opened, and the error names the scene's file.
void RunBy(std::string scene, std::string runner, bool (*is)(const Component&));
struct Runner {
    std::string name;
    bool (*is)(const Component&) = nullptr;
};
/// What `RunBy` said of the scene, or nothing.
const Runner* RunnerOf(std::string_view scene);
/// The same for each of `scenes`, run by a `T` of that name.
template <class T>
void RunBy(std::initializer_list<const char*> scenes, const char* runner) {
    for (const char* scene : scenes)
        RunBy(scene, runner, [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
}

/// Every scene that `Load` knows, sorted.
std::vector<std::string> List();
/// For content that names a scene to open later: one that `Load` does not know is an error at its line.
void RequireName(const Node& name);

/// Adds the objects that `source` describes below `root`. No callback runs until the whole scene is built.
/// `BuildObjects` turns descriptions into objects; code may then add and set whatever it likes.
using Reader = std::function<void(const Node& source, SceneObject& root)>;

/// Makes each file of a content folder a scene, named after the file and built by `reader`.
void AddFolder(std::string folder, Reader reader);

/// The first object that `matches`, in the order: the scene depth first, the survivors, and with `Include::Inactive`
/// the loaded templates.
SceneObject* FindObject(const std::function<bool(SceneObject&)>& matches, Include include = Include::ActiveOnly);
std::vector<SceneObject*> FindObjects(const std::function<bool(SceneObject&)>& matches,
                                      Include include = Include::ActiveOnly);

SceneObject* FindByName(std::string_view name, Include include = Include::ActiveOnly);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

/// Every `T` on an active object, whether it is enabled or not, but none that content left out of the scene.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    FindObject([&](SceneObject& object) {
        for (const auto& component : object.components())
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->withheld()) found.push_back(match);
        return false;
    });
    return found;
}

/// The first of them.
template <class T>
T* FindComponent() {
    T* found = nullptr;
    FindObject([&](SceneObject& object) {
        for (const auto& component : object.components())
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->withheld()) {
                found = match;
                return true;
            }
        return false;
    });
    return found;
}

}  // namespace Scene
}  // namespace Engine
