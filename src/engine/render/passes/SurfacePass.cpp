/*
 * Draws a queue of models and patches in the order of its batches. `Draw` first sets the view on
 * all three programs and uploads the instances and patches once; each batch then picks its program
 * and draws its own range of that data. The batches switch face culling to suit themselves.
 */
#include "engine/render/passes/SurfacePass.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Two triangles over four corners.
constexpr int indicesPerPatch = 6;

constexpr auto patchVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texturePlace;
out vec4 tint;
void main() {
    gl_Position = viewProjection * vec4(position, 1);
    texturePlace = uv;
    tint = color;
}
)";

constexpr auto patchFragmentShader = R"(
uniform sampler2D picture;
in vec2 texturePlace;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, texturePlace) * tint; }
)";

}  // namespace

SurfacePass::SurfacePass(bool blended, bool softShadows)
    : plainShader_({.textured = false, .blended = blended, .softShadows = softShadows}),
      texturedShader_({.textured = true, .blended = blended, .softShadows = softShadows}),
      patchShader_(patchVertexShader, patchFragmentShader) {}

void SurfacePass::Draw(const DrawQueue& queue, const View& view, int shadowMapSize) {
    plainShader_.SetView(view, shadowMapSize);
    texturedShader_.SetView(view, shadowMapSize);
    patchShader_.Use();
    patchShader_.Set("viewProjection", view.viewProjection);
    instances_.Upload(queue.instances());
    UploadPatches(queue.patches());
    // A batch without a model consists of patches.
    for (const DrawQueue::Batch& batch : queue.batches()) {
        if (batch.look.texture) batch.look.texture->Bind(batch.look.tiling);
        if (batch.look.model)
            DrawModels(batch);
        else
            DrawPatches(batch);
    }
}

void SurfacePass::UploadPatches(std::span<const Patch> patches) {
    patches_.vertices.Upload(patches);
    // The indices depend only on the number of patches, so they are kept until there are too many.
    if (patches.size() <= indexedPatches_) return;
    // Doubling makes rebuilding rare: when 10 patches do not fit, room is made for 20.
    indexedPatches_ = 2 * patches.size();
    std::vector<std::uint32_t> indices;
    for (std::uint32_t patch = 0; patch < indexedPatches_; ++patch)
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * patch + corner);
    patches_.indices.Upload(indices, Gl::Buffer::Usage::Once);
}

void SurfacePass::DrawModels(const DrawQueue::Batch& batch) {
    (batch.look.texture ? texturedShader_ : plainShader_).Use();
    // Set for each batch, since a batch of patches before this one turns it off.
    glEnable(GL_CULL_FACE);
    glFrontFace(batch.look.mirrored ? GL_CCW : GL_CW);
    batch.look.model->Draw(instances_, batch.first, batch.count);
}

void SurfacePass::DrawPatches(const DrawQueue::Batch& batch) {
    patchShader_.Use();
    // Patches can be seen from both sides.
    glDisable(GL_CULL_FACE);
    // Batches count in patches: a first of 3 and a count of 2 draw 12 indices from 18 on.
    patches_.Draw(batch.first * indicesPerPatch, batch.count * indicesPerPatch);
}

}  // namespace Engine
