#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// RGBA pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// From the bytes of a PNG, JPEG or WebP file; nothing for any other, or for a picture of absurd size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Draws an SVG document, stretched to that size.
    static std::optional<Bitmap> FromSvg(std::string_view document, int width, int height);
    bool SavePng(const std::filesystem::path& file) const;

    /// Averages when it shrinks and interpolates when it grows.
    Bitmap Resized(int newWidth, int newHeight) const;
    Color At(int column, int row) const;
};

}  // namespace Engine
