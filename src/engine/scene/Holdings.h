#pragma once

#include <string_view>

// What the needs that a class describes ask of the objects and the scene around a record. It is kept apart from
// Needs.h, which judges them, so that the described fields can ask it without the whole scene.
namespace Engine {

class Component;
class SceneObject;

/// Whether the object, or its descendant at `path`, carries a component that `is` accepts; `below` lets it be anywhere
/// below.
bool Carries(const SceneObject& object, std::string_view path, bool below, bool (*is)(const Component&));
int ChildCountOf(const SceneObject& object);
/// Whether the scene being built, or the objects kept across scenes, hold such a component that takes part.
bool SceneHolds(bool (*is)(const Component&));

}  // namespace Engine
