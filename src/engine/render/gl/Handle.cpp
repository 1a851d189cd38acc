/*
 * Creates and deletes GL objects of six kinds behind one type, choosing the GL call by the stored
 * kind. Both need a current context.
 */
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

Handle::Handle(Kind kind) : kind_(kind) {
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    }
}

Handle::~Handle() {
    // A handle that was moved from holds 0 and has nothing to delete. Its object now belongs to
    // the handle that took the name, which will delete it.
    if (name_ == 0) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    }
}

}  // namespace Engine::Gl
