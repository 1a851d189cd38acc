#pragma once

// What nearly every game class needs of the scene layer.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Garvek {

using namespace Engine;

}  // namespace Garvek
