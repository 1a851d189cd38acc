/*
 * Draws the depth of all casters as seen from the sun. Those that stand still go into `still_`,
 * which is redrawn only when they or the projection change; each frame copies it to `all_` and
 * adds the moving ones. Shaders read `all_` through `Bind`.
 */
#include "engine/render/passes/ShadowMap.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr auto shadowVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 5) in mat3x4 placement;
uniform mat4 sunProjection;
void main() { gl_Position = sunProjection * vec4(vec4(position, 1) * placement, 1); }
)";

}  // namespace

ShadowMap::Target::Target(int size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    // Both targets share this format, which GL requires for copying depth between them.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a comparison instead of a depth, as a shadow sampler
    // needs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap(int size)
    : size_(size), still_(size), all_(size), program_(shadowVertexShader, "void main() {}") {}

void ShadowMap::Draw(const DrawList& list) {
    program_.Use();
    program_.Set("sunProjection", list.view.sunProjection);
    glViewport(0, 0, size_, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
    const std::pair contents(list.stillCasters.Fingerprint(), list.view.sunProjection);
    // Stores the new contents and compares the previous ones. At first there are none, so the map
    // is drawn.
    if (std::exchange(stillContents_, contents) != contents) {
        // Cleared before `DrawCasters` turns the scissor on, so that the rim is cleared too.
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(list.stillCasters);
    }
    // `still_` remains bound for reading. The copy replaces the whole of `all_`, which therefore
    // needs no clearing.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all_.framebuffer);
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCasters(list.movingCasters);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, all_.depth);
}

void ShadowMap::DrawCasters(const DrawQueue& casters) {
    // The rim stays clear, and so everything beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size_ - 2, size_ - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the depths away from the sun, more on steep slopes, so that surfaces do not shade
    // themselves.
    glPolygonOffset(1.5f, 4);
    instances_.Upload(casters.instances());
    for (const DrawQueue::Batch& batch : casters.batches()) {
        // Mirroring reverses the order in which a triangle's corners appear.
        glFrontFace(batch.look.mirrored ? GL_CCW : GL_CW);
        batch.look.model->Draw(instances_, batch.first, batch.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
