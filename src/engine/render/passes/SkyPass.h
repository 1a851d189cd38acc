#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/ScreenTriangle.h"

namespace Engine {

class Sky;
struct View;

/// Paints a gradient and a layer of clouds wherever the depth buffer is still clear.
class SkyPass {
public:
    SkyPass();

    void Draw(const Sky& sky, const View& view) const;

private:
    Gl::Program program_;
    Gl::Texture noise_;
    ScreenTriangle screen_;
};

}  // namespace Engine
