#include "engine/scene/Needs.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Holdings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

void Withhold(Component& component, std::string fileToMend) {
    component.SetEnabled(false);
    component.withheld_ = true;
    component.fileToMend_ = fileToMend.empty() ? std::string(component.source().file()) : std::move(fileToMend);
}

const std::string& FileToMend(const Component& component) { return component.fileToMend_; }

namespace {

/// Whether a need is judged in this pass: those of the fields in every pass, those of the scene only once it is built.
/// The place of the object, and the file that describes it, where one does.
std::string Origin(const SceneObject& object) {
    for (const auto& component : object.components())
        if (component->source()) return fmt::format("\"{}\" of {}", PathOf(object), component->source().file());
    return fmt::format("\"{}\"", PathOf(object));
}

/// The first of the scene's components that `serves` accepts and that was left out, or none.
const Component* WithheldOfKind(bool (*serves)(const Component&));
SceneObject& SceneBeingJudged();

/// Whether `file` describes the object or one below it.
bool Describes(const SceneObject& object, std::string_view file) {
    if (object.source && object.source.file() == file) return true;
    return std::ranges::any_of(object.children(), [file](const SceneObject* child) { return Describes(*child, file); });
}

/// What the component lacks, and the file where an author mends that, where it lacks anything.
struct Lack {
    std::string what, fileToMend;
};

/// A need of the object that a field refers to is mended in that object's file; one of a component in the scene that
/// was there and was left out, where that one is; one that names the template that gives it, there where the scene
/// uses that template; any other, in the record's own file.
std::optional<Lack> Unmet(const Component& component, bool wholeScene) {
    const ComponentType& type = component.type();
    const void* record = type.record(const_cast<Component&>(component));
    for (const Need& need : type.fields().needs()) {
        if ((need.ofScene && !wholeScene) || need.met(record, component.object())) continue;
        Lack lack{need.what};
        // For a part of the scene, the template that gives one where the scene uses it, else the file that would.
        if (!need.mendIn.empty() && (!need.serves || Describes(SceneBeingJudged(), need.mendIn)))
            lack.fileToMend = Content::FileToMend(need.mendIn);
        if (const SceneObject* target = need.target ? need.target(record) : nullptr) {
            lack.what += fmt::format(" ({})", Origin(*target));
            if (target->source) lack.fileToMend = target->source.file();
        }
        const SceneObject* above = component.object().parent();
        if (need.mendedAbove && above && above->source) lack.fileToMend = above->source.file();
        if (const Component* withheld = need.serves ? WithheldOfKind(need.serves) : nullptr)
            lack.fileToMend = FileToMend(*withheld);
        return lack;
    }
    return std::nullopt;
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
            if (component->withheld() || !component->source()) continue;
            const std::optional<Lack> lack = Unmet(*component, wholeScene);
            if (!lack) continue;
            Log::Error(component->source().Blame(
                fmt::format("{} lacks {}; the scene goes on without it", Described(*component), lack->what)));
            Withhold(*component, lack->fileToMend);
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

/// The first of the components below `root` that `is` accepts and whose being withheld is `withheld`.
const Component* FirstBelow(SceneObject& root, bool (*is)(const Component&), bool withheld) {
    std::vector<Component*> all;
    Collect(root, all);
    const auto found = std::ranges::find_if(
        all, [=](const Component* component) { return component->withheld() == withheld && is(*component); });
    return found == all.end() ? nullptr : *found;
}

bool Holds(SceneObject& root, bool (*is)(const Component&)) { return FirstBelow(root, is, false) != nullptr; }

SceneObject& SceneBeingJudged() {
    World& world = World::Current();
    SceneObject* building = world.loadingRoot();
    return building ? *building : world.sceneRoot();
}

const Component* WithheldOfKind(bool (*serves)(const Component&)) {
    const Component* found = FirstBelow(SceneBeingJudged(), serves, true);
    return found ? found : FirstBelow(World::Current().survivorRoot(), serves, true);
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
                               FileToMend(*component)));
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
    return Holds(SceneBeingJudged(), is) || Holds(World::Current().survivorRoot(), is);
}

}  // namespace Engine
