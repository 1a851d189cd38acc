#include "engine/render/Bitmap.h"

#include <memory>
#include <span>

#include <SDL_image.h>

#include "engine/core/Math.h"
#include "engine/render/PictureSize.h"

namespace Engine {
namespace {

constexpr int maxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

Stream Open(std::string_view bytes) { return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))); }

/// A surface that shares the bitmap's pixels.
Surface ViewOf(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> ToBitmap(const Surface& loaded) {
    if (!loaded) return std::nullopt;
    Bitmap bitmap{loaded->w, loaded->h, std::vector<std::uint8_t>(std::size_t{4} * loaded->w * loaded->h)};
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, ViewOf(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

/// A row or column of the old picture and its share in one of the new.
struct Tap {
    int index;
    float weight;
};

// A box as wide as the larger of the two pixels is an average one way and a linear blend the other.
std::vector<std::vector<Tap>> Taps(int oldCount, int newCount) {
    const float step = static_cast<float>(oldCount) / newCount, reach = std::max(step, 1.f) / 2;
    std::vector<std::vector<Tap>> taps(newCount);
    for (int i = 0; i < newCount; ++i) {
        const float from = (i + 0.5f) * step - reach, to = from + 2 * reach;
        for (int old = FloorToInt(from); old < to; ++old) {
            const float overlap = std::min(to, old + 1.f) - std::max(from, static_cast<float>(old));
            taps[i].push_back({Clamp(old, 0, oldCount - 1), overlap / (2 * reach)});
        }
    }
    return taps;
}

// Weighted by alpha, so that invisible pixels lend no colour to their neighbours.
Color Blend(const Bitmap& bitmap, std::span<const Tap> columns, std::span<const Tap> rows) {
    Color sum = Color::clear;
    for (const Tap& row : rows)
        for (const Tap& column : columns) {
            const Color pixel = bitmap.At(column.index, row.index);
            sum = sum + pixel.WithAlpha(1) * (pixel.a * row.weight * column.weight);
        }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : Color::clear;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The header is checked first, because a small file can unpack to gigabytes.
    const auto size = PictureSize::Of(bytes);
    if (!size || size->width > maxSide || size->height > maxSide) return std::nullopt;
    return ToBitmap(Surface(IMG_Load_RW(Open(bytes).get(), 0)));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document, int width, int height) {
    // The rasteriser keeps proportions, so the side that is stretched more decides.
    std::optional<Bitmap> drawn = ToBitmap(Surface(IMG_LoadSizedSVG_RW(Open(document).get(), width, 0)));
    if (drawn && drawn->height < height)
        drawn = ToBitmap(Surface(IMG_LoadSizedSVG_RW(Open(document).get(), 0, height)));
    if (!drawn) return std::nullopt;
    return drawn->Resized(width, height);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface view = ViewOf(*this);
    return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Bitmap resized{newWidth, newHeight, std::vector<std::uint8_t>(std::size_t{4} * newWidth * newHeight)};
    if (pixels.empty()) return resized;
    const auto allColumns = Taps(width, newWidth);
    auto out = resized.pixels.begin();
    for (const auto& rows : Taps(height, newHeight))
        for (const auto& columns : allColumns) {
            const Color color = Blend(*this, columns, rows);
            for (const float channel : {color.r, color.g, color.b, color.a})
                *out++ =
                    static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);  // NOLINT(*-roundings): never negative
        }
    return resized;
}

Color Bitmap::At(int column, int row) const {
    const std::uint8_t* pixel = &pixels[4 * (static_cast<std::size_t>(row) * width + column)];
    const Vec4 channels = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
    return {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace Engine
