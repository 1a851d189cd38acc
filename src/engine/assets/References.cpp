/*
 * Turns the text of a reference into an object, or into a component on that object. A leading
 * slash loads a template; other text is a path looked up from the object that owns the field. A
 * component reference resolves its object first, then takes the first component that the caller's
 * predicate accepts. Failures are raised on the reference node, so the message blames the line
 * where the path was typed.
 */
#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter. It gives null
    // on failure, and the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

// Each leading "../" moves the start to the holder: "../Door/Handle" becomes "Door/Handle" looked
// up from there. Without an owner the result is null.
SceneObject* FindFrom(SceneObject* owner, std::string_view path) {
    if (!owner || path == ".") return owner;
    if (path == "..") return owner->parent();
    if (path.starts_with("../")) return FindFrom(owner->holder(), path.substr(3));
    // The search widens one holder at a time, so a match below the nearest scope hides one farther
    // out.
    for (const SceneObject* scope = owner; scope; scope = scope->holder())
        if (SceneObject* found = scope->FindDescendant(path)) return found;
    return nullptr;
}

}  // namespace

SceneObject& ResolveObject(const Node& reference, const ReadContext& context) {
    const std::string& path = reference.text();
    SceneObject* found = nullptr;
    if (path.starts_with('/'))
        LoadOnBehalfOf(reference, [&] { found = &LoadTemplate(path.substr(1)); });
    else
        found = FindFrom(context.owner, path);
    if (found) return *found;
    // Only where a template of that name is there to be meant.
    const bool meant = !path.starts_with('/') && !Content::Locate(fmt::format("templates/{}.yaml", path)).empty();
    reference.Fail(fmt::format("there is no object \"{}\"{}", path,
                               meant ? fmt::format("; a template's path starts with a slash: /{}", path) : ""));
}

Component& ResolveComponent(const Node& reference, const ReadContext& context, const std::type_info& type,
                            bool (*matches)(const Component&)) {
    const SceneObject& object = ResolveObject(reference, context);
    for (const auto& component : object.components())
        if (matches(*component)) return *component;
    // Such as a template of another kind, or one cut short: that may be the file to mend, rather than the line that
    // names it.
    const std::string described = object.source.file() != reference.file() && !object.source.Place().empty()
                                      ? fmt::format(" (described at {})", object.source.Place())
                                      : "";
    reference.Fail(
        fmt::format("expected a {} on the object \"{}\"{}", ReadableName(type), reference.text(), described));
}

}  // namespace Engine
