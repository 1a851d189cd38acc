#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace Engine {

class SceneObject;

/// The object of templates/`path`.yaml, loaded on first use and kept for the run. It stands outside the scene and gets
/// no callbacks; `Instantiate` brings a copy of it into play. Throws `ContentError`.
SceneObject& LoadTemplate(std::string_view path);

}  // namespace Engine
