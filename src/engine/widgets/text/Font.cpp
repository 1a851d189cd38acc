#include "engine/widgets/text/Font.h"

#include <string>
#include <utility>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr const char* families[] = {"Play", "DejaVu Sans"};
constexpr int measuringSize = 1000;

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using OpenFont = std::unique_ptr<TTF_Font, Releaser<TTF_CloseFont>>;
using Surface = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

/// The file of the installed font that comes closest.
std::string FindFile(const std::string& family, bool bold) {
    static const std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
    const std::string name = family + ":fontformat=TrueType" + (bold ? ":bold" : "");
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

OpenFont Open(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    OpenFont font(TTF_OpenFont(file.c_str(), measuringSize));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Averages blocks of subpixels into pixels. `pen` is where the pen stood on the surface.
GlyphPicture Reduce(const SDL_Surface& surface, glm::ivec2 pen) {
    constexpr int n = Font::subpixels;
    const auto pixelsFor = [](int subpixels) { return (std::max(subpixels, 0) + n - 1) / n + 1; };
    const glm::ivec2 before(pixelsFor(pen.x), pixelsFor(pen.y)), shift = before * n - pen;
    GlyphPicture picture{pixelsFor(surface.w + shift.x), pixelsFor(surface.h + shift.y), -before.x, before.y, {}};

    std::vector<int> sums(picture.width * picture.height);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) sums[(y + shift.y) / n * picture.width + (x + shift.x) / n] += row[x];
    }
    // Blending in sRGB thins light strokes on a dark ground; the curve gives them their weight back.
    for (const int sum : sums)
        picture.coverage.push_back(static_cast<std::uint8_t>(std::lround(255 * std::pow(sum / (255.f * n * n), 0.8f))));
    return picture;
}

/// Less the clear rows above and below, which would only cost room and fill rate.
GlyphPicture Trimmed(GlyphPicture picture) {
    auto& pixels = picture.coverage;
    const auto inked = [](std::uint8_t value) { return value > 0; };
    const auto first = std::ranges::find_if(pixels, inked);
    if (first == pixels.end()) return {};
    const int from = static_cast<int>(first - pixels.begin()) / picture.width - 1;
    const int to =
        static_cast<int>(pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), inked) - 1) / picture.width + 2;
    pixels = std::vector(pixels.begin() + from * picture.width, pixels.begin() + to * picture.width);
    picture.top -= from;
    picture.height = to - from;
    return picture;
}

}  // namespace

GlyphPicture GlyphPicture::Grown(float radius) const {
    const int reach = CeilToInt(radius);
    GlyphPicture grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach, {}};
    grown.coverage.resize(grown.width * grown.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float weight = Clamp01(radius + 1 - Length(Vec2(dx, dy)));
            for (int i = 0; weight > 0 && i < width * height; ++i) {
                std::uint8_t& target = grown.coverage[(i / width + reach + dy) * grown.width + i % width + reach + dx];
                target = std::max(target, static_cast<std::uint8_t>(coverage[i] * weight));
            }
        }
    }
    return grown;
}

/// One font file. Without the file it measures and draws nothing.
class Font::Face {
public:
    Face(const std::string& family, bool bold) {
        const std::string file = FindFile(family, bold);
        measuring_ = Open(file);
        drawing_ = Open(file);
        if (!measuring_) Log::Error("No font is installed for \"" + family + "\"");
    }

    bool Has(char32_t code) const { return measuring_ && TTF_GlyphIsProvided32(measuring_.get(), code); }

    float Advance(char32_t code) const {
        int advance = 0;
        if (measuring_) TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / measuringSize;
    }

    float Kerning(char32_t left, char32_t right) const {
        if (!Has(left) || !Has(right)) return 0;
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring_.get(), left, right)) / measuringSize;
    }

    GlyphPicture Rasterise(char32_t code, int size, int shift) {
        TTF_Font* font = drawing_.get();
        if (!font) return {};
        if (std::exchange(drawingSize_, size) != size) TTF_SetFontSize(font, size);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
        const Surface surface(TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface) return {};
        // The surface is a line high, and larger where the glyph sticks out.
        return Trimmed(Reduce(*surface, {std::max(0, -minX) - shift, std::max(TTF_FontAscent(font), maxY)}));
    }

private:
    OpenFont measuring_, drawing_;
    int drawingSize_ = measuringSize;
};

Font::Font(bool bold) : bold_(bold) {}
Font::~Font() = default;

Font& Font::Get(bool bold) {
    static Font regular(false), heavy(true);
    return bold ? heavy : regular;
}

float Font::Advance(char32_t code) {
    const auto [entry, added] = advances_.try_emplace(code);
    if (added) entry->second = FaceFor(code).Advance(code);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, added] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (added) entry->second = FaceFor(left).Kerning(left, right);
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t code, int size, int shift) { return FaceFor(code).Rasterise(code, size, shift); }

Font::Face& Font::FaceFor(char32_t code) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (!faces_[i]) faces_[i] = std::make_unique<Face>(families[i], bold_);
        if (faces_[i]->Has(code)) return *faces_[i];
    }
    return *faces_.back();
}

}  // namespace Engine
