/*
 * Turns a binding in content into a component, an action and an argument, to be called later.
 * Wrong names fail on reading, so Invoke looks up nothing by name and only checks that the target
 * is there and not withheld.
 */
#include "engine/assets/Action.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

// Keeps nodes rather than texts, so that a failure can be reported on the entry at fault.
struct Binding {
    Node target, action;
    std::string argument;

    static void Describe(Fields<Binding>& fields) {
        fields.Add("target", &Binding::target).Add("action", &Binding::action).Add("argument", &Binding::argument);
    }
};

}  // namespace

void Action::Invoke() const {
    if (target && !target->withheld()) (*action)(target->type().record(*target), argument);
}

void Codec<Action>::Read(Action& value, const Node& node, const ReadContext& context) {
    const auto binding = Engine::Read<Binding>(node);
    const std::vector<std::string> names = Split(node.Require("action").text(), '.');
    // A name that is not in two parts, an unknown type and an unknown action all end in the same
    // failure below.
    const ComponentType* type = names.size() == 2 ? ComponentType::Named(names[0]) : nullptr;
    value.action = type ? type->fields().FindAction(names[1]) : nullptr;
    if (!value.action) binding.action.Fail(fmt::format("there is no action {}", binding.action.text()));
    if (value.action->checkArgument) value.action->checkArgument(node.Require("argument"));

    const auto components = ResolveObject(node.Require("target"), context).components();
    const auto target = std::ranges::find(components, type, [](const auto& component) { return &component->type(); });
    if (target == components.end()) binding.target.Fail(fmt::format("expected a {} on the target", names[0]));
    value.target = target->get();
    value.argument = binding.argument;
}

void Codec<Action>::Copy(const Action& from, Action& to, const CopyMap& map) {
    // This still points to the original's component; the next call sets the target through the
    // map.
    to = from;
    Codec<Ref<Component>>::Copy(from.target, to.target, map);
}

}  // namespace Engine
