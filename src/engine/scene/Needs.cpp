#include "engine/scene/Needs.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Holdings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

void Withhold(Component& component) {
    component.SetEnabled(false);
    component.withheld_ = true;
}

namespace {

/// Whether a need is judged in this pass: those of the fields in every pass, those of the scene only once it is built.
/// The place of the object, and the file that describes it, where one does.
std::string Origin(const SceneObject& object) {
    for (const auto& component : object.components())
        if (component->source()) return fmt::format("\"{}\" of {}", PathOf(object), component->source().file());
    return fmt::format("\"{}\"", PathOf(object));
}

bool Unmet(const Component& component, bool wholeScene, std::string& what) {
    const ComponentType& type = component.type();
    const void* record = type.record(const_cast<Component&>(component));
    for (const Need& need : type.fields().needs()) {
        if ((!need.ofScene || wholeScene) && !need.met(record, component.object())) {
            what = need.what;
            if (const SceneObject* target = need.target ? need.target(record) : nullptr)
                what += fmt::format(" ({})", Origin(*target));
            return true;
        }
    }
    return false;
}

std::string Described(const Component& component) {
    return fmt::format("the {} on {}", ReadableTypeName(typeid(component)), PlaceInScene(component.object()));
}

/// Until none is left: one left out may be what another needs.
std::vector<Component*> WithholdAll(std::span<Component* const> components, bool wholeScene) {
    std::vector<Component*> withheld;
    for (bool again = true; again;) {
        again = false;
        for (Component* component : components) {
            std::string what;
            if (component->withheld() || !component->source() || !Unmet(*component, wholeScene, what)) continue;
            Log::Error(component->source().Blame(
                fmt::format("{} lacks {}; the scene goes on without it", Described(*component), what)));
            Withhold(*component);
            withheld.push_back(component);
            again = true;
        }
    }
    return withheld;
}

void Collect(SceneObject& object, std::vector<Component*>& out) {
    for (const auto& component : object.components()) out.push_back(component.get());
    for (SceneObject* child : object.children()) Collect(*child, out);
}

bool Holds(SceneObject& root, bool (*is)(const Component&)) {
    std::vector<Component*> all;
    Collect(root, all);
    return std::ranges::any_of(all,
                               [is](const Component* component) { return !component->withheld() && is(*component); });
}

}  // namespace

void WithholdUnmet(std::span<Component* const> components) { WithholdAll(components, false); }

bool JudgeScene(SceneObject& root, std::string_view name, std::string_view file) {
    std::vector<Component*> all;
    Collect(root, all);
    WithholdAll(all, true);
    // Also one withheld as it was read, or in a template that it copies.
    for (const Component* component : all) {
        if (!component->withheld() || !component->type().fields().vital()) continue;
        Log::Error(fmt::format("The scene {} cannot go on without its {} on \"{}\": mend {}", name,
                               ReadableTypeName(typeid(*component)), PathOf(component->object()),
                               component->source().file()));
        return false;
    }
    // Such as a menu whose controller is left out: nothing would lead back from it. A scene that code built with
    // nothing in it, as tests do, is left alone; a file that describes nothing is an error of its own.
    const Scene::Runner* runner = Scene::RunnerOf(name);
    const auto runs = [runner](const Component* component) { return !component->withheld() && runner->is(*component); };
    if (runner && root.childCount() > 0 && std::ranges::none_of(all, runs)) {
        Log::Error(fmt::format("{}: the scene {} has no {}, which runs it and leads out of it; it is not opened", file,
                               name, runner->name));
        return false;
    }
    return true;
}

std::string PlaceInScene(const SceneObject& object) {
    return fmt::format("\"{}\" in the scene {}", PathOf(object), World::Current().loadingName());
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    for (const SceneObject* above = object.parent(); above; above = above->parent()) path = above->name + "/" + path;
    return path;
}

bool Carries(const SceneObject& object, std::string_view path, bool below, bool (*is)(const Component&)) {
    const SceneObject* at = path.empty() ? &object : object.FindChild(path);
    if (!at) return false;
    for (const auto& component : at->components())
        if (is(*component)) return true;
    if (below)
        for (const SceneObject* child : at->children())
            if (Carries(*child, {}, true, is)) return true;
    return false;
}

int ChildCountOf(const SceneObject& object) { return object.childCount(); }

bool SceneHolds(bool (*is)(const Component&)) {
    World& world = World::Current();
    SceneObject* building = world.loadingRoot();
    return Holds(building ? *building : world.sceneRoot(), is) || Holds(world.survivorRoot(), is);
}

}  // namespace Engine
