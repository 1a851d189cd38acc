#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Builds the scene of a file in levels/, as docs/CONTENT.md describes it.
void ReadLevel(const Node& source, SceneObject& root);

}  // namespace Garvek
