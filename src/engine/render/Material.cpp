/*
 * Registers a surface's values by name, among them the blend mode, whose names EnumNames lists in
 * the order of the enumerators.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color)
        .Add("blend", &Material::blend)
        .Add("glow", &Material::glow)
        .Add("texture", &Material::texture)
        .Add("textureOffset", &Material::textureOffset)
        .Add("textureScale", &Material::textureScale)
        .Add("order", &Material::order);
}

}  // namespace Engine
