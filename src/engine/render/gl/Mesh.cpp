/*
 * Records in a vertex array where the vertex and instance attributes lie, and draws indexed
 * triangles from it. The buffers may be filled after construction, since the array refers to them
 * by name.
 */
#include "engine/render/gl/Mesh.h"

#include <numeric>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

// GL takes offsets into a buffer in the guise of pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(*-int-to-ptr)

void Feed(const Buffer& buffer, Mesh::Layout layout, GLuint location, int firstRecord, GLuint divisor) {
    const std::size_t stride = sizeof(float) * std::accumulate(layout.begin(), layout.end(), 0);
    // GL ES 3.0 draws have no first instance, so the start goes into the offset: record 2 of 29
    // floats begins at byte 232.
    std::size_t offset = stride * firstRecord;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.handle());
    for (const int floats : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), Offset(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += sizeof(float) * floats;
    }
}

}  // namespace

Mesh::Mesh(Layout vertexLayout) : vertexAttributes_(static_cast<int>(vertexLayout.size())) {
    glBindVertexArray(array_);
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.handle());
    Feed(vertices, vertexLayout, 0, 0, 0);
}

void Mesh::SetInstances(const Buffer& instances, Layout layout, int first) {
    glBindVertexArray(array_);
    // A divisor of 1 moves on once per instance; the vertices' 0 moves on with each vertex.
    Feed(instances, layout, vertexAttributes_, first, 1);
}

void Mesh::Draw(int firstIndex, int indexCount, int instanceCount) const {
    glBindVertexArray(array_);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(sizeof(std::uint32_t) * firstIndex),
                            instanceCount);
    ++drawCalls_;
}

}  // namespace Engine::Gl
