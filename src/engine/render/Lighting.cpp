/*
 * Registers the values that Lighting inherits from Light under their names; a value added to Light
 * stays out of the description until it is added here too.
 */
#include "engine/render/Lighting.h"

namespace Engine {

void Lighting::Describe(Fields<Lighting>& fields) {
    fields.Add("color", &Lighting::color)
        .Add("intensity", &Lighting::intensity)
        .Add("skyAmbient", &Lighting::skyAmbient)
        .Add("groundAmbient", &Lighting::groundAmbient)
        .Add("fogColor", &Lighting::fogColor)
        .Add("fogStart", &Lighting::fogStart)
        .Add("fogEnd", &Lighting::fogEnd)
        .Add("shadowStrength", &Lighting::shadowStrength)
        .Add("shadowRadius", &Lighting::shadowRadius);
}

}  // namespace Engine
