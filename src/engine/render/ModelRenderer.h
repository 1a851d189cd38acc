#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/models/Model.h"

namespace Engine {

/// Draws a model at its object's pose.
class ModelRenderer : public Listed<ModelRenderer> {
public:
    Asset<Model> model;
    Material material;
    bool castShadows = true;
    Color flash = Color::clear;  ///< laid over the lit colour by its alpha, for hits

    static void Describe(Fields<ModelRenderer>& fields);

    /// Call once for each picture. True for what has never moved since it was first drawn, a little while ago.
    bool CheckStillness();

private:
    std::uint32_t firstRevision_ = 0;
    int timesDrawn_ = 0;
};

}  // namespace Engine
