#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace Engine {

/// An object description with its templates, overrides, repeats and values worked out.
struct Blueprint {
    std::vector<Node::Entry> keys;  ///< its properties and components
    std::vector<Blueprint> children;
    Node source;  ///< the template that it is made from, or else its own description

    /// What a list of descriptions stands for. Throws `ContentError`.
    static std::vector<Blueprint> Expand(const Node& descriptions, const Node& values);
};

}  // namespace Engine
