#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineRunner.h"

namespace Engine {

/// Owns every object, below hidden roots: the scene's, the survivors' and one for each template. Game code reaches it
/// through Scene.h; the application calls its phases.
class World {
public:
    using Builder = std::function<void(SceneObject& root)>;

    World();
    ~World();
    static World& Current() { return *current_; }

    SceneObject& sceneRoot() { return *scene_; }
    SceneObject& survivorRoot() { return *survivors_; }
    /// Inactive, never searched, and new with each scene.
    SceneObject& asideRoot() { return *aside_; }
    RoutineRunner& routines() { return routines_; }
    const std::string& sceneName() const { return sceneName_; }
    /// While a scene is built, its root and name; else null and the running scene's name.
    SceneObject* loadingRoot() const { return loading_.root; }
    const std::string& loadingName() const { return loading_.root ? loading_.name : sceneName_; }

    SceneObject& Create(std::string name, SceneObject& holder);
    /// Not yet in play: the caller places it and then calls `Release`.
    SceneObject& Copy(const SceneObject& original, SceneObject& holder);
    static void Release(SceneObject& copy) { copy.RefreshActivity(); }
    void DestroyAt(SceneObject& object, double time) { doomedObjects_.push_back({&object, time}); }
    void DestroySoon(Component& component) { doomedComponents_.emplace_back(&component); }

    /// The template of that path; `build` adds it below its root when it is asked for the first time.
    SceneObject& Template(std::string_view path, const Builder& build);
    bool IsTemplateRoot(const SceneObject& root) const;
    SceneObject* Find(const std::function<bool(SceneObject&)>& matches, Include include) const;

    void RequestScene(std::string name, std::string file, Builder build) {
        request_ = {std::move(name), std::move(file), std::move(build)};
    }
    /// The content file of the running scene.
    const std::string& sceneFile() const { return sceneFile_; }
    /// The scene that was last asked for and not opened, until another opens.
    const std::string& refusedName() const { return refusedName_; }

    void Schedule(Component& component);
    void Unschedule(Component& component);

    // The phases of a frame.
    void RunStarts();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void RunDestruction();
    /// Whether another scene is now running.
    bool RunSceneLoad();

private:
    struct DoomedObject {
        Ref<SceneObject> object;
        double time;
    };
    struct Loading {
        SceneObject* root = nullptr;
        std::string name;
    };
    struct SceneRequest {
        std::string name, file;
        Builder build;
    };

    static std::unique_ptr<SceneObject> MakeRoot(std::string_view name, bool active);
    static void Retire(SceneObject& object);
    static void NotifyDestroyed(SceneObject& object);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    SceneObject& CopyShape(const SceneObject& original, SceneObject& holder, CopyMap& map);

    static inline World* current_ = nullptr;

    Roster<Component> starting_, stepping_, framing_, lateFraming_;
    RoutineRunner routines_;
    std::unique_ptr<SceneObject> scene_, survivors_, aside_;
    std::vector<std::unique_ptr<SceneObject>> templates_;  ///< each root is named after its template's path
    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::string sceneName_, sceneFile_, refusedName_;
    Loading loading_;
    std::optional<SceneRequest> request_;
};

}  // namespace Engine
