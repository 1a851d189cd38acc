#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Draws the world through the main camera. It needs a current GL context for as long as it lives.
class WorldRenderer {
public:
    /// `Fine` has anti-aliasing and softer shadows, which only a GPU draws in time.
    enum class Quality { Fast, Fine };

    /// Overrules the choice by the kind of driver, for renderers made from now on; `nullopt` undoes it.
    static void ForceQuality(std::optional<Quality> quality);

    WorldRenderer();
    ~WorldRenderer();

    /// Covers the whole of the default framebuffer, with black when there is no camera.
    void Draw(int width, int height);

    /// What has been drawn so far in this frame.
    static Bitmap ReadPixels(int width, int height);

private:
    struct Passes;

    std::unique_ptr<Passes> passes_;
};

/// Lets content name the components of this folder.
void RegisterRenderComponents();

}  // namespace Engine
