#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/gl/Mesh.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/Box.h"

namespace Engine {

/// A textured rectangle, or what cuts have left of one. Clipping these needs no scissor, and so no further draw call.
struct Polygon {
    struct Corner {
        Vec2 point, uv;
    };

    std::array<Corner, 12> corners;
    int count = 4;

    Polygon(const Box& box, const Box& uv);

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void Clip(const Box& box);
};

/// Gathers polygons in screen pixels, and draws each run that shares a texture in one call.
class Batch {
public:
    void Add(const Polygon& polygon, const Gl::Texture& texture, Color color);
    void Flush();

private:
    struct Vertex {
        Vec2 point, uv;
        Color premultiplied;
    };
    struct Run {
        const Gl::Texture* texture;
        int firstIndex, indexCount;
    };

    Gl::Mesh mesh_{2, 2, 4};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace Engine
