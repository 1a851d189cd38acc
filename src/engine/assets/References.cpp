#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

SceneObject* FindFrom(SceneObject* owner, std::string_view path) {
    if (!owner || path == ".") return owner;
    if (path == "..") return owner->parent();
    if (path.starts_with("../")) return FindFrom(owner->holder(), path.substr(3));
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
    if (!found) reference.Fail(fmt::format("there is no object \"{}\"; a template's path starts with a slash", path));
    return *found;
}

Component& ResolveComponent(const Node& reference, const ReadContext& context, const std::type_info& type,
                            bool (*matches)(const Component&)) {
    for (const auto& component : ResolveObject(reference, context).components())
        if (matches(*component)) return *component;
    reference.Fail(fmt::format("expected a {} on the object \"{}\"", ReadableName(type), reference.text()));
}

}  // namespace Engine
