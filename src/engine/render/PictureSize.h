#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// What the header of a picture file says of its size, in pixels.
struct PictureSize {
    int width = 0, height = 0;

    /// Nothing for bytes that do not start like a PNG, JPEG or WebP file.
    static std::optional<PictureSize> Of(std::string_view bytes);
};

}  // namespace Engine
