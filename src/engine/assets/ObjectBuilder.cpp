/*
 * Turns content descriptions into live objects in two passes. The first expands the descriptions
 * into blueprints, creates each object before its children, sets the object's own properties and
 * queues its components unread. The second fills in the fields of the queued components. A
 * component with a refused value is withheld on its own, and the whole batch then goes through a
 * last check of unmet needs.
 */
#include "engine/assets/ObjectBuilder.h"

#include <cassert>

#include <fmt/format.h>

#include "engine/assets/Blueprint.h"
#include "engine/assets/ValueFaults.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Needs.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// A component that is already attached to its object, with the node from which its fields are
// still to be read.
struct UnreadComponent {
    Component* component;
    Node fields;
};

/// False when `key` is none of an object's own properties.
bool SetProperty(SceneObject& object, std::string_view key, const Node& value) {
    if (key == "name") {
        object.name = value.text();
    } else if (key == "tag") {
        object.tag = value.text();
    } else if (key == "layer") {
        object.layer = Read<int>(value);
        if (object.layer < 0 || object.layer > 31) value.Fail("expected a layer from 0 to 31");
    } else if (key == "active") {
        object.SetActive(Read<bool>(value));
    } else if (key == "position") {
        object.transform().SetLocalPosition(Read<Vec3>(value));
    } else if (key == "rotation") {
        object.transform().SetLocalRotation(Euler(Read<Vec3>(value)));
    } else if (key == "scale") {
        object.transform().SetLocalScale(Read<Vec3>(value));
    } else {
        return false;
    }
    return true;
}

void Create(const Blueprint& blueprint, SceneObject& parent, std::vector<UnreadComponent>& unread) {
    SceneObject& object = CreateObject("Object", &parent);
    object.source = blueprint.source;
    for (const auto& [key, value] : blueprint.keys) {
        // An object's own keys are tried first, so a component type registered under a name such
        // as "tag" could not be reached from here.
        if (SetProperty(object, key, value)) continue;
        const ComponentType* type = ComponentType::Named(key);
        if (!type) value.Fail(fmt::format("\"{}\" is neither a key of an object nor a registered component", key));
        unread.push_back({&object.AddComponent(*type), value});
    }
    for (const Blueprint& child : blueprint.children) Create(child, object, unread);
}

}  // namespace

void ReadComponent(Component& component, const Node& node) {
    // `enabled` is taken out of a copy of the entries because it is read separately, with true as
    // its default, and is not handed on to the type's own fields. A node that is nothing gives no
    // entries.
    std::vector<Node::Entry> fields(node.entries().begin(), node.entries().end());
    std::erase_if(fields, [](const Node::Entry& field) { return field.first == "enabled"; });
    component.SetEnabled(Read<bool>(node["enabled"], true));
    const ComponentType& type = component.type();
    // This has to be alive before the fields are read: it collects refused values, which would
    // otherwise throw at the first one.
    const ValueFaults faults;
    type.fields().Read(type.record(component), node.MakeMap(std::move(fields)), {&component.object()});
    component.source_ = node;
    if (!faults.any()) return;
    faults.LogOnce(
        fmt::format("the {} on {} is left out", ReadableTypeName(typeid(component)), PlaceInScene(component.object())));
    Withhold(component);
}

void BuildObjects(const Node& descriptions, SceneObject& parent, const Node& values) {
    assert(!parent.activeInHierarchy());

    // Fields are read last, because they may refer to any of the objects.
    std::vector<UnreadComponent> unread;
    for (const Blueprint& blueprint : Blueprint::Expand(descriptions, values)) Create(blueprint, parent, unread);
    for (const auto& [component, fields] : unread) ReadComponent(*component, fields);
    std::vector<Component*> built;
    for (const UnreadComponent& read : unread) built.push_back(read.component);
    WithholdUnmet(built);
}

}  // namespace Engine
