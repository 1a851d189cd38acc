#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/gl/Mesh.h"

namespace Engine {

/// One triangle that covers the view. Its only attribute is a corner in clip space.
class ScreenTriangle {
public:
    ScreenTriangle() {
        mesh_.vertices.Upload(std::array{Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)}, Gl::Buffer::Usage::Once);
        mesh_.indices.Upload(std::array{0u, 1u, 2u}, Gl::Buffer::Usage::Once);
    }

    void Draw() const { mesh_.Draw(0, 3); }

private:
    Gl::Mesh mesh_{2};
};

}  // namespace Engine
