#pragma once

#include <span>
#include <string_view>

#include "engine/assets/Node.h"
#include "engine/render/models/Loft.h"

namespace Engine {

/// One kind of shape that a part of a model can be.
struct Shape {
    std::string_view name;
    std::string_view options;  ///< the keys that it reads beside its name, each between blanks
    /// `size` is the value under the shape's name. Throws `ContentError`.
    Model (*build)(const Node& size, const Node& part, const Loft::Finish& finish);
};

std::span<const Shape> AllShapes();

}  // namespace Engine
