#pragma once

#include "engine/render/gl/Texture.h"

namespace Engine {

/// A framebuffer with four samples to the pixel, which every GL ES 3 driver offers.
class MultisampleTarget {
public:
    MultisampleTarget(int width, int height);

    bool HasSize(int width, int height) const { return resolved_.width() == width && resolved_.height() == height; }
    void Bind() const;
    /// Averages the samples and binds the default framebuffer. They cannot be averaged straight into that, because
    /// GL ES demands the same format on both sides and a window's is not ours to choose.
    const Gl::Texture& Resolve() const;

private:
    Gl::Handle color_{Gl::Handle::Kind::Renderbuffer}, depth_{Gl::Handle::Kind::Renderbuffer};
    Gl::Handle samplesFramebuffer_{Gl::Handle::Kind::Framebuffer}, resolvedFramebuffer_{Gl::Handle::Kind::Framebuffer};
    Gl::Texture resolved_;
};

}  // namespace Engine
