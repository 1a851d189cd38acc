/*
 * Lists the sky's six fields for the component system, each under the name it has in code.
 */
#include "engine/render/Sky.h"

namespace Engine {

void Sky::Describe(Fields<Sky>& fields) {
    fields.Add("rotation", &Sky::rotation)
        .Add("zenith", &Sky::zenith)
        .Add("horizon", &Sky::horizon)
        .Add("ground", &Sky::ground)
        .Add("cloudColor", &Sky::cloudColor)
        .Add("clouds", &Sky::clouds);
}

}  // namespace Engine
