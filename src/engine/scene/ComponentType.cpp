/*
 * Keeps the process-wide table from which a component type is looked up by its registered name.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <string>

namespace Engine {
namespace {

auto& TypesByName() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

// Only the address is stored, so `type` must outlive the table; registering a name again replaces
// its entry.
void ComponentType::Register(std::string_view name, const ComponentType& type) {
    TypesByName()[std::string(name)] = &type;
}

}  // namespace Engine
