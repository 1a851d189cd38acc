#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/assets/Fields.h"

namespace Engine {

class Component;

/// What the engine knows of a component class.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    const FieldTable& (*fields)();
    /// The address that the field table expects.
    void* (*record)(Component&);
    // The loop visits only the components that override a callback.
    bool starts, steps, frames, lateFrames;

    template <class T>
    static const ComponentType& Of();

    /// Null for a name that was not registered.
    static const ComponentType* Named(std::string_view name);
    static void Register(std::string_view name, const ComponentType& type);
};

template <class T>
const ComponentType& ComponentType::Of() {
    using Inherited = void (Component::*)();
    static const ComponentType type{
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .fields = &FieldsOf<T>,
        .record = [](Component& component) -> void* { return &static_cast<T&>(component); },
        .starts = !std::is_same_v<decltype(&T::OnStart), Inherited>,
        .steps = !std::is_same_v<decltype(&T::OnFixedStep), Inherited>,
        .frames = !std::is_same_v<decltype(&T::OnFrame), Inherited>,
        .lateFrames = !std::is_same_v<decltype(&T::OnLateFrame), Inherited>,
    };
    return type;
}

/// Lets content name the class. Registering it again is harmless.
template <class T>
void RegisterComponent(std::string_view name) {
    ComponentType::Register(name, ComponentType::Of<T>());
}

}  // namespace Engine
