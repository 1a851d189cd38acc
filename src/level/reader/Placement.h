#pragma once

#include <string>

#include "level/Prelude.h"

namespace Garvek {

/// Builds one described object below `parent`, with the description's own pose taken as relative to `pose`.
SceneObject& Place(const Node& description, SceneObject& parent, const Pose& pose = {});

/// The description of an object made from that template. Errors in it are blamed on `source`.
Node Using(const std::string& templatePath, const Node& source);

}  // namespace Garvek
