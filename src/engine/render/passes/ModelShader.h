#pragma once

#include "engine/render/gl/Program.h"

namespace Engine {

struct View;

/// Lights models. All light is worked out at the vertices, which leaves a pixel one look at the shadow map.
class ModelShader {
public:
    static constexpr int shadowUnit = 1;

    struct Variant {
        bool textured, blended;
        bool softShadows;  ///< takes four looks in place of one
    };

    explicit ModelShader(Variant variant);

    void SetView(const View& view, int shadowMapSize) const;
    void Use() const { program_.Use(); }

private:
    Gl::Program program_;
};

}  // namespace Engine
