#pragma once

#include <string>

#include "engine/render/models/Model.h"

namespace Engine {

/// Merges the parts of "file" or "file:piece" (docs/CONTENT.md) into one mesh. Throws `ContentError`.
Model ComposeModel(const std::string& path);

}  // namespace Engine
