#include "engine/widgets/text/Font.h"

#include <string>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

/// Play keeps the look it has always had: its kerning and ligatures are in Apple's tables, which were never applied.
constexpr struct {
    const char* name;
    const char* features;
} families[] = {{"Play", "-kern,-liga"}, {"DejaVu Sans", ""}};
/// Lengths are measured in whole pixels of a font this large, rounded as they always were, so texts break where they
/// did.
constexpr int measuringSize = 1000;
/// How much a face without a bold weight is thickened for one, in font sizes.
constexpr int boldeningShare = 24;

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using FontSet = Owned<FcFontSet, FcFontSetDestroy>;
using OpenFace = Owned<std::remove_pointer_t<FT_Face>, FT_Done_Face>;
using ShapingFont = Owned<hb_font_t, hb_font_destroy>;
using Buffer = Owned<hb_buffer_t, hb_buffer_destroy>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;

FcConfig* Config() {
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return config.get();
}

Pattern Wanted(const std::string& name) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    FcConfigSubstitute(Config(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
}

/// The file of the installed font that comes closest.
std::string FindFile(const std::string& family, bool bold) {
    const Pattern wanted = Wanted(family + ":fontformat=TrueType" + (bold ? ":bold" : ""));
    FcResult result{};
    const Pattern match(FcFontMatch(Config(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

/// A glyph's coverage as FreeType renders it, top row first.
struct Coverage {
    const std::uint8_t* pixels;
    int pitch, width, height;
};

/// Averages blocks of subpixels into pixels. `pen` is where the pen stood on the coverage.
GlyphPicture Reduce(const Coverage& coverage, glm::ivec2 pen) {
    constexpr int n = Font::subpixels;
    const auto pixelsFor = [](int subpixels) { return (std::max(subpixels, 0) + n - 1) / n + 1; };
    const glm::ivec2 before(pixelsFor(pen.x), pixelsFor(pen.y)), shift = before * n - pen;
    GlyphPicture picture{
        pixelsFor(coverage.width + shift.x), pixelsFor(coverage.height + shift.y), -before.x, before.y, {}};

    std::vector<int> sums(picture.width * picture.height);
    for (int y = 0; y < coverage.height; ++y) {
        const std::uint8_t* row = coverage.pixels + y * coverage.pitch;
        for (int x = 0; x < coverage.width; ++x) sums[(y + shift.y) / n * picture.width + (x + shift.x) / n] += row[x];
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

/// One face of a font file, for shaping with HarfBuzz and drawing with FreeType, which read the one mapping of the
/// file that all its faces share. Without the file it sets and draws nothing.
class Face {
public:
    Face(FT_Library library, std::string file, const Blob& contents, int index, bool embolden,
         std::string_view features)
        : file_(std::move(file)), index_(index), embolden_(embolden), contents_(hb_blob_reference(contents.get())) {
        if (!library || file_.empty()) return;
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(contents_.get(), &length);
        FT_Face face = nullptr;
        if (length == 0 ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), length, index, &face) != 0)
            return;
        drawing_.reset(face);
        const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(contents_.get(), index));
        shaping_.reset(hb_font_create(shapingFace.get()));
        // At a scale of one unit of the font, shaping is exact; lengths are rounded only when measured.
        unitsPerEm_ = static_cast<int>(hb_face_get_upem(hb_font_get_face(shaping_.get())));
        hb_font_set_scale(shaping_.get(), unitsPerEm_, unitsPerEm_);
        measuringScale_ = FT_DivFix(measuringSize * 64, unitsPerEm_);
        for (const std::string& name : Split(features, ',')) {
            hb_feature_t feature{};
            if (hb_feature_from_string(name.c_str(), static_cast<int>(name.size()), &feature))
                features_.push_back(feature);
        }
    }

    bool Is(const std::string& file, int index, bool embolden) const {
        return file == file_ && index == index_ && embolden == embolden_;
    }

    bool Has(char32_t code) const { return drawing_ && FT_Get_Char_Index(drawing_.get(), code) != 0; }

    void Shape(std::u32string_view text, int begin, int end, std::string_view script, bool rightToLeft,
               std::vector<ShapedGlyph>& glyphs) const {
        if (!shaping_) return;
        static const Buffer buffer(hb_buffer_create());
        hb_buffer_t* run = buffer.get();
        hb_buffer_clear_contents(run);
        hb_buffer_add_utf32(run, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                            begin, end - begin);
        hb_buffer_set_direction(run, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(run, hb_script_from_string(script.data(), static_cast<int>(script.size())));
        hb_buffer_set_flags(run, static_cast<hb_buffer_flags_t>((begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                                (end == std::ssize(text) ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(shaping_.get(), run, features_.data(), static_cast<unsigned>(features_.size()));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(run, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(run, nullptr);
        glyphs.reserve(glyphs.size() + count);
        for (unsigned i = 0; i < count; ++i) {
            const hb_glyph_position_t& position = positions[i];
            // The glyph's own width and what shaping adds to it are measured apart, as they were before shaping.
            const hb_position_t own = hb_font_get_glyph_h_advance(shaping_.get(), infos[i].codepoint);
            // What shaping set at no width, such as a joiner or a mark, takes none, also in bold.
            float advance = 0;
            if (position.x_advance != 0) advance = Measured(own, 63) + Measured(position.x_advance - own, 32);
            if (embolden_ && position.x_advance > 0) advance += 1.f / boldeningShare;
            const Vec2 offset = Vec2(position.x_offset, position.y_offset) / static_cast<float>(unitsPerEm_);
            glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), advance, offset});
        }
    }

    std::vector<float> LigatureCarets(std::uint32_t glyph) const {
        std::vector<float> carets;
        if (!shaping_) return carets;
        std::array<hb_position_t, 16> places{};
        auto count = static_cast<unsigned>(places.size());
        hb_ot_layout_get_ligature_carets(shaping_.get(), HB_DIRECTION_LTR, glyph, 0, &count, places.data());
        for (unsigned i = 0; i < count; ++i)
            carets.push_back(static_cast<float>(places[i]) / static_cast<float>(unitsPerEm_));
        return carets;
    }

    GlyphPicture Rasterise(std::uint32_t glyph, int size, int shift) {
        FT_Face face = drawing_.get();
        if (!face) return {};
        // A size that FreeType refuses leaves the face's scale changed halfway, so no size is known until one is set.
        if (drawingSize_ != size) {
            drawingSize_ = FT_Set_Char_Size(face, 0, size * 64, 0, 0) == 0 ? size : 0;
            if (drawingSize_ == 0) return {};
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
        if (embolden_) FT_Outline_EmboldenXY(&slot->outline, size * 64 / boldeningShare, size * 64 / boldeningShare);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
        const FT_Bitmap& bitmap = slot->bitmap;
        const Coverage coverage{bitmap.buffer, bitmap.pitch, static_cast<int>(bitmap.width),
                                static_cast<int>(bitmap.rows)};
        return Trimmed(Reduce(coverage, {-slot->bitmap_left - shift, slot->bitmap_top}));
    }

private:
    /// In font sizes, from font units; `roundUp` is added to the 26.6 length before it is cut to whole pixels.
    float Measured(hb_position_t units, int roundUp) const {
        const FT_Pos length = FT_MulFix(units, measuringScale_);
        return static_cast<float>((length + roundUp) >> 6) / measuringSize;
    }

    std::string file_;
    int index_;
    bool embolden_;
    Blob contents_;  ///< outlives the faces that read it
    OpenFace drawing_;
    ShapingFont shaping_;
    int unitsPerEm_ = 1000;
    FT_Fixed measuringScale_ = 0;
    std::vector<hb_feature_t> features_;
    int drawingSize_ = 0;
};

/// Every face opened, by number.
class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&library_) == 0) return;
        library_ = nullptr;
        Log::Error("FreeType would not start: no text can be set or drawn");
    }
    ~Faces() {
        faces_.clear();
        if (library_) FT_Done_FreeType(library_);
    }

    static Faces& Get() {
        static Faces faces;
        return faces;
    }

    int Open(const std::string& file, int index, bool embolden, std::string_view features) {
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (faces_[i]->Is(file, index, embolden)) return static_cast<int>(i);
        // A weight that is thickened, and each face of a collection, read the file that the others read.
        auto [contents, added] = files_.try_emplace(file);
        if (added && library_ && !file.empty()) contents->second.reset(hb_blob_create_from_file(file.c_str()));
        faces_.push_back(std::make_unique<Face>(library_, file, contents->second, index, embolden, features));
        return static_cast<int>(faces_.size() - 1);
    }

    Face* At(int face) { return face >= 0 && face < std::ssize(faces_) ? faces_[face].get() : nullptr; }

private:
    FT_Library library_ = nullptr;
    std::unordered_map<std::string, Blob> files_;  ///< by name, one mapping each
    std::vector<std::unique_ptr<Face>> faces_;
};

/// Joiners, variation selectors and the like only steer shaping, and need no glyph of their own.
bool IsDrawn(char32_t code) {
    return !u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsEmoji(char32_t code) {
    const auto character = static_cast<UChar32>(code);
    return u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC) ||
           u_hasBinaryProperty(character, UCHAR_REGIONAL_INDICATOR) ||
           u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER);
}

/// The cluster with its first marks composed into its letter where Unicode has the two as one character, as shaping
/// composes them where the face has that character.
std::u32string Composed(std::u32string_view cluster) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* composition = unorm2_getNFCInstance(&status);
    if (cluster.empty() || U_FAILURE(status)) return std::u32string(cluster);
    auto letter = static_cast<UChar32>(cluster.front());
    std::size_t next = 1;
    for (UChar32 both = 0; next < cluster.size(); letter = both, ++next) {
        both = unorm2_composePair(composition, letter, static_cast<UChar32>(cluster[next]));
        if (both < 0) break;
    }
    return static_cast<char32_t>(letter) + std::u32string(cluster.substr(next));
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

/// The installed outline fonts in the order that Fontconfig prefers them for the interface, best first.
struct Font::Fallbacks {
    explicit Fallbacks(bool bold) : wanted(Wanted(bold ? "sans-serif:bold" : "sans-serif")) {
        FcResult result{};
        fonts.reset(FcFontSort(Config(), wanted.get(), FcTrue, nullptr, &result));
    }

    std::optional<int> For(char32_t code) const {
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            FcBool outline = FcFalse, embolden = FcFalse;
            int index = 0;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, code) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            // Colour bitmaps would draw as blots in one colour.
            if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline) continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            const Pattern prepared(FcFontRenderPrepare(Config(), wanted.get(), font));
            if (prepared) FcPatternGetBool(prepared.get(), FC_EMBOLDEN, 0, &embolden);
            // Thickening an emoji only smears it.
            const bool thickened = embolden == FcTrue && !IsEmoji(code);
            const int face = Faces::Get().Open(reinterpret_cast<const char*>(file), index, thickened, "");
            if (Font::Has(face, code)) return face;
        }
        return {};
    }

    Pattern wanted;
    FontSet fonts;
};

Font::Font(bool bold) : bold_(bold) {}
Font::~Font() = default;

Font& Font::Get(bool bold) {
    static Font regular(false), heavy(true);
    return bold ? heavy : regular;
}

int Font::FaceFor(std::u32string_view cluster) {
    if (cluster.size() == 1) return FaceOf(cluster.front());
    std::u32string drawn;
    std::ranges::copy_if(cluster, std::back_inserter(drawn), IsDrawn);
    if (drawn.empty()) return FaceOf(cluster.empty() ? U' ' : cluster.front());
    const int first = FaceOf(drawn.front());
    if (drawn.size() == 1) return first;

    const std::u32string composed = Composed(drawn);
    const auto fits = [&drawn, &composed](int face) {
        const auto has = [face](char32_t code) { return Has(face, code); };
        return std::ranges::all_of(drawn, has) || std::ranges::all_of(composed, has);
    };
    for (std::size_t i = 0; i < own_.size(); ++i)
        if (fits(OwnFace(i))) return OwnFace(i);
    for (const char32_t code : drawn)
        if (const int face = FaceOf(code); fits(face)) return face;
    return first;
}

std::pair<int, ShapedGlyph> Font::Ellipsis() {
    if (!ellipsis_) {
        constexpr std::u32string_view mark = U"\u2026";
        const int face = FaceFor(mark);
        std::vector<ShapedGlyph> glyphs;
        Shape(face, mark, 0, 1, "Zyyy", false, glyphs);
        ellipsis_.emplace(face, glyphs.empty() ? ShapedGlyph{} : glyphs.front());
    }
    return *ellipsis_;
}

bool Font::Has(int face, char32_t code) {
    const Face* open = Faces::Get().At(face);
    return open && open->Has(code);
}

void Font::Shape(int face, std::u32string_view text, int begin, int end, std::string_view script, bool rightToLeft,
                 std::vector<ShapedGlyph>& glyphs) {
    if (const Face* open = Faces::Get().At(face)) open->Shape(text, begin, end, script, rightToLeft, glyphs);
}

std::vector<float> Font::LigatureCarets(int face, std::uint32_t glyph) {
    const Face* open = Faces::Get().At(face);
    return open ? open->LigatureCarets(glyph) : std::vector<float>();
}

GlyphPicture Font::Rasterise(int face, std::uint32_t glyph, int size, int shift) {
    Face* open = Faces::Get().At(face);
    return open ? open->Rasterise(glyph, size, shift) : GlyphPicture{};
}

int Font::OwnFace(std::size_t which) {
    if (!own_[which]) {
        const std::string file = FindFile(families[which].name, bold_);
        if (file.empty()) Log::Error(std::string("No font is installed for \"") + families[which].name + "\"");
        own_[which] = Faces::Get().Open(file, 0, false, families[which].features);
    }
    return *own_[which];
}

int Font::FaceOf(char32_t code) {
    const auto [entry, added] = faceOf_.try_emplace(code);
    if (added) entry->second = FindFaceOf(code);
    return entry->second;
}

// A character that no installed font has is drawn as the interface's own mark for that.
int Font::FindFaceOf(char32_t code) {
    for (std::size_t i = 0; i < own_.size(); ++i)
        if (Has(OwnFace(i), code)) return OwnFace(i);
    if (!fallbacks_) fallbacks_ = std::make_unique<Fallbacks>(bold_);
    return fallbacks_->For(code).value_or(OwnFace(own_.size() - 1));
}

}  // namespace Engine
