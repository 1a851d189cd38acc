#pragma once

#include "engine/render/Material.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a model at its object's pose.
class ModelRenderer : public Component {
public:
    Asset<Model> model;
    Material material;
    bool castShadows = true;
    Color flash = Color::clear;  ///< laid over the lit colour by its alpha, for hits

    static void Describe(Fields<ModelRenderer>& fields);
};

}  // namespace Engine
