#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// RGBA pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// From the bytes of a PNG, JPEG or WebP file; nothing for any other, or for a picture of absurd size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
