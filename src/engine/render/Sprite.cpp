/*
 * Turns picture files and bitmaps into sprites and gives their pixels at a requested size. A
 * sprite is filled from one of three sources: SVG text in `svg_`, file bytes in `encoded_`, or
 * ready pixels in `pixels_`. Loading finds the size without decoding; Rasterise later draws the
 * SVG anew, or decodes and resamples. A missing picture or one without a readable size throws
 * ContentError when loaded, but damage found while decoding only leaves the sprite blank.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/PictureSize.h"

namespace Engine {
namespace {

// The endings are tried in order, so an SVG wins over a PNG of the same name.
std::filesystem::path LocatePicture(const std::string& path) {
    for (const char* ending : {"svg", "png", "jpg"})
        if (auto file = Content::Locate(fmt::format("sprites/{}.{}", path, ending)); !file.empty()) return file;
    throw ContentError(fmt::format("there is no sprite sprites/{}.svg, .png or .jpg", path));
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

/// The text of an attribute of the root element, ready to be read as numbers; empty when there is none.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    // Without a root element the start is clamped to the end, since substr throws beyond it, and
    // the tag comes out empty.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    std::string tag(svg.substr(start, svg.find('>', start) - start));
    // Newlines become spaces so that an attribute at the start of a line is found too. The space
    // before the name keeps width from matching inside stroke-width.
    std::ranges::replace(tag, '\n', ' ');
    const std::size_t key = tag.find(fmt::format(" {}=\"", name));
    if (key == std::string::npos) return {};
    const std::size_t value = tag.find('"', key) + 1;
    return std::istringstream(tag.substr(value, tag.find('"', value) - value));
}

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& path) {
    const std::filesystem::path file = LocatePicture(path);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = file.stem().string();
    if (file.extension() == ".svg") {
        sprite->ReadSvg(file);
        return sprite;
    }
    sprite->encoded_ = ReadBytes(file);
    const auto size = PictureSize::Of(sprite->encoded_);
    if (!size) throw ContentError(fmt::format("{}: expected a PNG or JPEG picture", file.string()));
    sprite->size = Vec2(size->width, size->height);
    return sprite;
}

Asset<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the bitmap is moved away.
    sprite->size = Vec2(bitmap.width, bitmap.height);
    sprite->pixels_ = std::move(bitmap);
    return sprite;
}

std::vector<Asset<Sprite>> Sprite::LoadSheet(std::string_view path) {
    std::vector<Asset<Sprite>> sheet;
    for (const std::string& name : Content::List(fmt::format("sprites/{}", path)))
        if (!Contains(name, "/")) sheet.push_back(LoadAsset<Sprite>(fmt::format("{}/{}", path, name)));
    return sheet;
}

Bitmap Sprite::Rasterise(int width, int height) const {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (IsVector())
        if (auto drawn = Bitmap::FromSvg(svg_, width, height)) return std::move(*drawn);
    // A picture that is wanted whole becomes a texture once; a backdrop's pixels are too many to copy and keep.
    if (!pixels_ && Vec2(width, height) == size)
        if (auto whole = Bitmap::Decode(encoded_)) return std::move(*whole);
    return Pixels().Resized(width, height);
}

void Sprite::ReadSvg(const std::filesystem::path& file) {
    svg_ = ReadBytes(file);
    // A missing attribute leaves its zeros: for the border no frame, for width or height the error
    // below.
    RootAttribute(svg_, "width") >> size.x;
    RootAttribute(svg_, "height") >> size.y;
    RootAttribute(svg_, "data-border") >> border.x >> border.y >> border.z >> border.w;
    if (size.x <= 0 || size.y <= 0)
        throw ContentError(fmt::format("{}: expected an <svg> element with a width and a height", file.string()));
}

const Bitmap& Sprite::Pixels() const {
    if (!pixels_) pixels_ = Bitmap::Decode(encoded_);
    if (!pixels_) {
        Log::Error(fmt::format("The sprite {} is damaged and is left blank", name));
        // An empty bitmap also fills the cache, so a damaged file is tried and logged only once.
        pixels_.emplace();
    }
    return *pixels_;
}

}  // namespace Engine
