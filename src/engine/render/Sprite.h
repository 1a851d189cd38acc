#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A picture: sprites/`path`.svg, .png or .jpg. Its pixels are read when it is first drawn.
class Sprite {
public:
    static constexpr float pixelsPerWorldUnit = 100;

    static Asset<Sprite> Load(const std::string& path);
    static Asset<Sprite> FromBitmap(Bitmap bitmap);
    /// A sheet is a folder of sprites, in the order of their names. An unknown sheet is empty.
    static std::vector<Asset<Sprite>> LoadSheet(std::string_view path);

    /// An SVG is drawn afresh at that size, and any other picture resampled.
    Bitmap Rasterise(int width, int height) const;

    std::string name;  ///< the file's, without folder and ending
    Vec2 size{0};      ///< in canvas units
    Vec4 border{0};    ///< left, bottom, right and top of a nine-slice frame; an SVG gives them in `data-border`

    /// Whether it stays crisp at any size.
    bool IsVector() const { return !svg_.empty(); }

private:
    void ReadSvg(const std::filesystem::path& file);
    const Bitmap& Pixels() const;

    std::string svg_;
    std::string encoded_;                   ///< the bytes of a PNG or JPEG file
    mutable std::optional<Bitmap> pixels_;  ///< decoded on first use
};

}  // namespace Engine
