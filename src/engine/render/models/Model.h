#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// One mesh. Seen from outside, a triangle's corners run clockwise.
class Model {
public:
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        Color color;
        float glow = 0;  ///< 1 ignores light and shadow
        Vec2 uv{0};
    };

    /// models/`path`.yaml, or with "file:piece" one piece of a file that holds several.
    static Asset<Model> Load(const std::string& path);

    /// Adds a copy of `other`, with its colours multiplied by `tint`. The placement may stretch and mirror.
    void Append(const Model& other, const Mat4& placement = Mat4(1), Color tint = Color::white);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
