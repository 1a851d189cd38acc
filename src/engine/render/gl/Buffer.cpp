#include "engine/render/gl/Buffer.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

void Buffer::UploadBytes(std::span<const std::byte> bytes, Usage usage) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, handle_);  // a binding that no vertex array remembers
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 usage == Usage::Once ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

}  // namespace Engine::Gl
