/*
 * Registers the renderer's stored fields and detects models that stay put.
 */
#include "engine/render/ModelRenderer.h"

namespace Engine {

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Add("model", &ModelRenderer::model)
        .Add("material", &ModelRenderer::material)
        .Add("castShadows", &ModelRenderer::castShadows);
}

bool ModelRenderer::CheckStillness() {
    constexpr int picturesToSettle = 10;
    // The count stops at ten, so the tenth call is the first that can return true. The comparison
    // is with the first call's revision, not the previous one's.
    if (timesDrawn_ == 0) firstRevision_ = transform().revision();
    timesDrawn_ = std::min(timesDrawn_ + 1, picturesToSettle);
    return timesDrawn_ == picturesToSettle && transform().revision() == firstRevision_;
}

}  // namespace Engine
