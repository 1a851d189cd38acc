#pragma once

#include "engine/assets/Node.h"

namespace Engine {

class Component;
class SceneObject;

/// Reads the fields of a component from the content that describes it, and remembers where that is.
void ReadComponent(Component& component, const Node& node);

/// Builds a list of object descriptions (docs/CONTENT.md) below `parent`, which must not be in play yet, and links
/// their references. Entries of the map `values` can be used as `$name`. Throws `ContentError`.
void BuildObjects(const Node& descriptions, SceneObject& parent, const Node& values = {});

}  // namespace Engine
