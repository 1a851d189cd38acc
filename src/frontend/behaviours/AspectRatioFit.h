#pragma once

#include "engine/render/SpriteRenderer.h"
#include "level/Prelude.h"

namespace Garvek {

/// Sizes the main camera's orthographic view so that a sprite spans its width.
class AspectRatioFit : public Component {
public:
    Ref<SpriteRenderer> rink;

    static void Describe(Fields<AspectRatioFit>& fields) { fields.Add("rink", &AspectRatioFit::rink); }
    void OnStart() override;
};

}  // namespace Garvek
