/*
 * Draws into multisampled renderbuffers and resolves them into a texture. Call `Bind`, draw, then
 * `Resolve`, with no other framebuffer bound in between.
 */
#include "engine/render/passes/MultisampleTarget.h"

#include <GLES3/gl3.h>

namespace Engine {

MultisampleTarget::MultisampleTarget(int width, int height) : resolved_(Bitmap{width, height}) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
    // The texture takes the averaged colour; depth is not resolved and has no counterpart here.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_.handle(), 0);
    Bind();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MultisampleTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, samplesFramebuffer_); }

const Gl::Texture& MultisampleTarget::Resolve() const {
    const int width = resolved_.width(), height = resolved_.height();
    // Rebinds only the drawing side. The blit reads from the framebuffer that `Bind` left on the
    // reading side.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer_);
    // GL demands equal rectangles when it resolves samples.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return resolved_;
}

}  // namespace Engine
