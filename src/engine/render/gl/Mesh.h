#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/render/gl/Buffer.h"

namespace Engine::Gl {

/// Indexed triangles whose vertices are packed floats.
class Mesh {
public:
    /// The number of floats in each attribute, in the order of their locations.
    using Layout = std::initializer_list<int>;

    explicit Mesh(Layout vertexLayout);

    Buffer vertices;
    Buffer indices;  ///< 32 bits each

    /// Feeds the locations after the vertex's from `instances`, starting at instance `first`.
    void SetInstances(const Buffer& instances, Layout layout, int first);
    void Draw(int firstIndex, int indexCount, int instanceCount = 1) const;

    /// How many times any mesh has been drawn since the process started.
    static std::int64_t DrawCalls() { return drawCalls_; }

private:
    static inline std::int64_t drawCalls_ = 0;

    Handle array_{Handle::Kind::VertexArray};
    int vertexAttributes_;
};

}  // namespace Engine::Gl
