/*
 * Registers the line's values by name; the material goes in whole, as one field, and names its own
 * parts in Material::Describe.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Add("points", &LineRenderer::points)
        .Add("startWidth", &LineRenderer::startWidth)
        .Add("endWidth", &LineRenderer::endWidth)
        .Add("widthMultiplier", &LineRenderer::widthMultiplier)
        .Add("flat", &LineRenderer::flat)
        .Add("material", &LineRenderer::material);
}

}  // namespace Engine
