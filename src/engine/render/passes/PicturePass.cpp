/*
 * Draws a texture over the whole view, either a bitmap cropped to fit or a texture that was
 * rendered to.
 */
#include "engine/render/passes/PicturePass.h"

namespace Engine {
namespace {

constexpr auto pictureVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec2 shownShare;
out vec2 texturePlace;
void main() {
    gl_Position = vec4(corner, 0, 1);
    texturePlace = corner * shownShare * 0.5 + 0.5;
}
)";

constexpr auto pictureFragmentShader = R"(
uniform sampler2D picture;
in vec2 texturePlace;
out vec4 pixel;
void main() { pixel = texture(picture, texturePlace); }
)";

}  // namespace

PicturePass::PicturePass() : program_(pictureVertexShader, pictureFragmentShader) {}

void PicturePass::Cover(const std::shared_ptr<const Bitmap>& picture, float aspect) {
    if (picture->pixels.empty()) return;
    // New storage is needed only for another size; a different picture of the same size overwrites
    // the old one.
    if (!texture_ || texture_->width() != picture->width || texture_->height() != picture->height)
        texture_.emplace(*picture);
    else if (picture != uploaded_)
        texture_->Update(0, 0, *picture);
    // Holding on to the bitmap also keeps its address from being reused, which would make a new
    // picture look like the uploaded one.
    uploaded_ = picture;
    const float excessWidth = static_cast<float>(picture->width) / static_cast<float>(picture->height) / aspect;
    // A picture twice as wide as the view shows half its width and all its height. The minus turns
    // it upright, as bitmaps start at the top row.
    Draw(*texture_, Vec2(std::min(1 / excessWidth, 1.f), -std::min(excessWidth, 1.f)));
}

void PicturePass::Draw(const Gl::Texture& texture, Vec2 shownShare) const {
    program_.Use();
    program_.Set("shownShare", shownShare);
    texture.Bind();
    screen_.Draw();
}

}  // namespace Engine
