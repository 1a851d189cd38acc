#pragma once

#include "engine/assets/Node.h"

namespace Engine {

class SceneObject;

/// Builds a list of object descriptions (docs/CONTENT.md) below `parent`, which must not be in play yet, and links
/// their references. Entries of the map `values` can be used as `$name`. Throws `ContentError`.
void BuildObjects(const Node& descriptions, SceneObject& parent, const Node& values = {});

}  // namespace Engine
