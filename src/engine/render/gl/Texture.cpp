#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

// Filtering straight alpha would bleed the colour of invisible pixels into the edges.
std::vector<std::uint8_t> Premultiplied(const Bitmap& bitmap) {
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const int alpha = pixels[at + 3];
        if (alpha == 255) continue;
        for (std::size_t i = at; i < at + 3; ++i) pixels[i] = (pixels[i] * alpha + 127) / 255;
    }
    return pixels;
}

/// Such a picture needs no premultiplied copy, which for a large one costs more than decoding it.
bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t at = 3; at < bitmap.pixels.size(); at += 4)
        if (bitmap.pixels[at] != 255) return false;
    return true;
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : width_(bitmap.width), height_(bitmap.height) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!bitmap.pixels.empty()) Update(0, 0, bitmap);
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mipmap levels would double what a software rasteriser pays for each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.clampRows ? GL_CLAMP_TO_EDGE : wrap);
}

void Texture::Update(int x, int y, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    IsOpaque(bitmap) ? bitmap.pixels.data() : Premultiplied(bitmap).data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle_);
}

}  // namespace Engine::Gl
