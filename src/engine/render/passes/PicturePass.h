#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/ScreenTriangle.h"

namespace Engine {

/// Fills the view with one picture.
class PicturePass {
public:
    PicturePass();

    /// Keeps the picture's proportions and crops what does not fit.
    void Cover(const std::shared_ptr<const Bitmap>& picture, float aspect);
    /// Shows a texture that was drawn to, as it is.
    void Copy(const Gl::Texture& texture) const { Draw(texture, Vec2(1)); }

private:
    void Draw(const Gl::Texture& texture, Vec2 shownShare) const;

    Gl::Program program_;
    ScreenTriangle screen_;
    std::shared_ptr<const Bitmap> uploaded_;
    std::optional<Gl::Texture> texture_;
};

}  // namespace Engine
