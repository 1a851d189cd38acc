#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

/// A smoothly filtered RGBA texture with premultiplied alpha. The bitmap's top row lies at v = 0.
class Texture {
public:
    struct Sampling {
        bool repeat, mipmaps;
        bool clampRows;  ///< repeats only from side to side
    };

    /// A bitmap without pixels gives a texture of its size that is yet to be filled.
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});

    /// Replaces the pixels from column `x` and row `y` on. Mipmaps stay as they were.
    void Update(int x, int y, const Bitmap& bitmap);
    void Bind(int unit = 0) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const Handle& handle() const { return handle_; }

private:
    Handle handle_{Handle::Kind::Texture};
    int width_, height_;
};

}  // namespace Engine::Gl
