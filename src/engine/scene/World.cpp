/*
 * Carries objects and their components from creation to destruction. Create and Copy put objects
 * below a holder, Schedule enters components in the rosters, and the phase methods walk those
 * rosters. Destruction asked for by DestroyAt or DestroySoon waits in lists until RunDestruction.
 * A scene load builds the next tree beside the running one and swaps it in only once it has been
 * accepted.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Needs.h"

namespace Engine {
namespace {

SceneObject* FindBelow(const SceneObject& holder, const std::function<bool(SceneObject&)>& matches, Include include) {
    for (SceneObject* object : holder.children()) {
        // Nothing below an inactive object is active, so its whole branch can be left out.
        if (include == Include::ActiveOnly && !object->activeInHierarchy()) continue;
        if (matches(*object)) return object;
        if (SceneObject* found = FindBelow(*object, matches, include)) return found;
    }
    return nullptr;
}

// Walks both trees in step and pairs components and children by index alone, so it needs the copy
// to have exactly the order that `CopyShape` gave it.
void CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& map) {
    for (std::size_t i = 0; i < original.components().size(); ++i) {
        Component& from = *original.components()[i];
        const ComponentType& type = from.type();
        type.fields().Copy(type.record(from), type.record(*copy.components()[i]), map);
    }
    for (int i = 0; i < original.childCount(); ++i) CopyFields(*original.GetChild(i), *copy.GetChild(i), map);
}

}  // namespace

World::World() : scene_(MakeRoot("", true)), survivors_(MakeRoot("", true)), aside_(MakeRoot("", false)) {
    assert(!current_);
    current_ = this;
}

// The callbacks run while `Current()` still answers, because the pointer is cleared only after
// both trees are retired.
World::~World() {
    Retire(*scene_);
    Retire(*survivors_);
    current_ = nullptr;
}

std::unique_ptr<SceneObject> World::MakeRoot(std::string_view name, bool active) {
    auto root = std::make_unique<SceneObject>(std::string(name));
    root->activeSelf_ = root->activeInHierarchy_ = active;
    return root;
}

SceneObject& World::Create(std::string name, SceneObject& holder) {
    auto* object = new SceneObject(std::move(name));
    object->Attach(holder);
    // Set directly, without a refresh: the new object has no components to tell and no children to
    // pass it on to.
    object->activeInHierarchy_ = holder.activeInHierarchy_;
    return *object;
}

SceneObject& World::Copy(const SceneObject& original, SceneObject& holder) {
    // Made apart from the scene, because the holder may be inside the original.
    const auto workshop = MakeRoot("", false);
    CopyMap map;
    SceneObject& copy = CopyShape(original, *workshop, map);
    // A second pass, so that the map already holds every object and component of the copy when the
    // first field is copied.
    CopyFields(original, copy, map);
    copy.name += "Clone";
    // The workshop owns its children and dies on return, so the copy has to leave it first.
    // Neither call refreshes activity, which keeps the copy inactive until `Release`.
    copy.Detach();
    copy.Attach(holder);
    return copy;
}

SceneObject& World::CopyShape(const SceneObject& original, SceneObject& holder, CopyMap& map) {
    SceneObject& copy = Create(original.name, holder);
    map.Add(&original, &copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.source = original.source;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.SetLocal(original.transform_.local());
    for (const auto& component : original.components_) {
        Component& twin = copy.AddComponent(component->type());
        twin.enabled_ = component->enabled_;
        twin.withheld_ = component->withheld_;
        twin.fileToMend_ = component->fileToMend_;
        twin.source_ = component->source_;
        map.Add(component.get(), &twin);
    }
    for (const SceneObject* child : original.children_) CopyShape(*child, copy, map);
    return copy;
}

SceneObject& World::Template(std::string_view path, const Builder& build) {
    const auto known = std::ranges::find(templates_, path, &SceneObject::name);
    if (known != templates_.end()) return *(*known)->GetChild(0);

    // Listed before it is built, so that templates may refer to each other.
    const std::size_t countBefore = templates_.size();
    // The reference is to the root itself, not to its slot in the vector, so it survives the
    // vector's growth when `build` asks for further templates.
    SceneObject& root = *templates_.emplace_back(MakeRoot(path, false));
    try {
        build(root);
    } catch (const ContentError&) {
        // Also drops the templates first listed during this build, since they may refer to the
        // failed one: with 3 known before, 3 remain.
        templates_.resize(countBefore);
        throw;
    }
    return *root.GetChild(0);
}

bool World::IsTemplateRoot(const SceneObject& root) const {
    return std::ranges::any_of(templates_, [&](const auto& known) { return known.get() == &root; });
}

SceneObject* World::Find(const std::function<bool(SceneObject&)>& matches, Include include) const {
    for (const SceneObject* root : {scene_.get(), survivors_.get()})
        if (SceneObject* found = FindBelow(*root, matches, include)) return found;
    // Templates hang below inactive roots, so a search for active objects has nothing to find
    // there.
    if (include == Include::ActiveOnly) return nullptr;
    for (const auto& root : templates_)
        if (SceneObject* found = FindBelow(*root, matches, include)) return found;
    return nullptr;
}

void World::Schedule(Component& component) {
    const ComponentType& type = component.type();
    // A component that still has its start ahead waits in this roster alone; `RunStarts` schedules
    // it again for the others.
    if (type.starts && !component.started_) return starting_.Add(&component, component.startSeat_);
    if (type.steps) stepping_.Add(&component, component.stepSeat_);
    if (type.frames) framing_.Add(&component, component.frameSeat_);
    if (type.lateFrames) lateFraming_.Add(&component, component.lateFrameSeat_);
}

void World::Unschedule(Component& component) {
    starting_.Remove(component.startSeat_);
    stepping_.Remove(component.stepSeat_);
    framing_.Remove(component.frameSeat_);
    lateFraming_.Remove(component.lateFrameSeat_);
}

void World::RunStarts() {
    // Repeated until the roster is empty, because an `OnStart` may bring in more components that
    // need starting.
    while (!starting_.empty())
        starting_.ForEach([this](Component& component) {
            // All the bookkeeping comes before the callback. If `OnStart` leads to `Unschedule`,
            // the component is then taken off the rosters it has just joined, instead of being
            // added to them afterwards.
            starting_.Remove(component.startSeat_);
            component.started_ = true;
            Schedule(component);
            component.OnStart();
        });
}

void World::RunFixedStep() {
    RunStarts();
    stepping_.ForEach([](Component& component) { component.OnFixedStep(); });
}

void World::RunFrame() {
    RunStarts();
    framing_.ForEach([](Component& component) { component.OnFrame(); });
}

// Starts nothing itself, so a component that became due for its start during `RunFrame` gets no
// late frame before the next `RunStarts`.
void World::RunLateFrame() {
    lateFraming_.ForEach([](Component& component) { component.OnLateFrame(); });
}

void World::RunDestruction() {
    // By index, because the callbacks of the dying may doom others.
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i)
        if (Component* component = doomedComponents_[i]) DestroyNow(*component);
    for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
        // A copy, because callbacks may call `DestroyAt`, and the growing vector would move its
        // entries.
        const DoomedObject doomed = doomedObjects_[i];
        // The small allowance absorbs rounding: an object due at 2.0 already goes at 1.999995.
        if (doomed.object && doomed.time <= Time::PreciseNow() + 1e-5) DestroyNow(*doomed.object);
    }
    std::erase(doomedComponents_, nullptr);
    // Entries whose object is gone leave the list; those with a later time stay for another call.
    std::erase_if(doomedObjects_, [](const DoomedObject& doomed) { return !doomed.object; });
}

bool World::RunSceneLoad() {
    if (!request_) return false;
    // Taken out before the build, so a request made while building is kept for the next call.
    const SceneRequest request = *std::exchange(request_, std::nullopt);
    // Below an inactive root nothing wakes during the build. If the build is refused, this tree is
    // simply dropped and the running scene has not been touched.
    auto next = MakeRoot("", false);
    loading_ = {next.get(), request.name};
    const auto judged = [&] {
        try {
            request.build(*next);
        } catch (const ContentError& error) {
            Log::Error(error.what());
            return false;
        }
        return JudgeScene(*next, request.name, request.file);
    }();
    loading_ = {};
    if (!judged) {
        refusedName_ = request.name;
        return false;
    }
    refusedName_.clear();
    // The old scene is retired while it is still the current one, so its last callbacks see its
    // own root and name.
    Retire(*scene_);
    scene_ = std::move(next);
    aside_ = MakeRoot("", false);
    sceneName_ = request.name;
    sceneFile_ = request.file;
    // Comes after the name and file are set, so the newcomers' first callbacks read the new ones.
    scene_->SetActive(true);
    // A newcomer that gave way to a survivor must be gone before anyone looks for it by name.
    RunDestruction();
    return true;
}

void World::Retire(SceneObject& object) {
    // Switched off first, so components are reconciled with being inactive before they hear of
    // their destruction.
    object.SetActive(false);
    NotifyDestroyed(object);
}

void World::NotifyDestroyed(SceneObject& object) {
    // A component that was never created gets no `OnDestroy`.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        if (object.components_[i]->created_) object.components_[i]->OnDestroy();
    // A snapshot, because the callbacks may change the list of children.
    for (SceneObject* child : object.ChildrenSnapshot()) NotifyDestroyed(*child);
}

void World::DestroyNow(SceneObject& object) {
    Retire(object);
    // The destructor does not unlink the object, so without this the holder would keep a dangling
    // pointer and delete it a second time.
    object.Detach();
    delete &object;
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component.created_) component.OnDestroy();
    component.StopAllRoutines();
    // This frees the component, so it has to be the last step.
    std::erase_if(component.object_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace Engine
