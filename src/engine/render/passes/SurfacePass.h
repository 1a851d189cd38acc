#pragma once

#include <vector>

#include "engine/render/frame/DrawList.h"
#include "engine/render/gl/Mesh.h"
#include "engine/render/passes/ModelShader.h"

namespace Engine {

/// Draws one queue of models and patches in colour.
class SurfacePass {
public:
    SurfacePass(bool blended, bool softShadows);

    /// The shadow map must be bound to `ModelShader::shadowUnit`.
    void Draw(const DrawQueue& queue, const View& view, int shadowMapSize);

private:
    void UploadPatches(std::span<const Patch> patches);
    void DrawModels(const DrawQueue::Batch& batch);
    void DrawPatches(const DrawQueue::Batch& batch);

    ModelShader plainShader_, texturedShader_;
    Gl::Program patchShader_;
    Gl::Buffer instances_;
    Gl::Mesh patches_{3, 2, 4};
    std::size_t indexedPatches_ = 0;
};

}  // namespace Engine
