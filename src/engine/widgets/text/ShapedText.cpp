#include "engine/widgets/text/ShapedText.h"

#include <charconv>
#include <memory>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/core/Owned.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

/// Stacking marks takes time that grows with the square of their number, so a cluster of more characters than this,
/// which only hostile text has, draws its first ones alone. Unicode's stream-safe text has at most 31.
constexpr int drawnPerCluster = 32;

/// The characters that only steer other text, such as joiners, direction marks and tags: as desktop text does, they
/// draw as nothing and take no room, though shaping still sees them.
bool IsInvisible(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::size_t digits = 6;
    std::string_view rest = text;
    if (!Take(rest, "<color=#") || rest.size() <= digits || rest[digits] != '>') return {};
    unsigned rgb = 0;
    if (std::from_chars(rest.data(), rest.data() + digits, rgb, 16).ptr != rest.data() + digits) return {};
    text = rest.substr(digits + 1);
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return Color{channel(16), channel(8), channel(0)};
}

/// By character. Marks, digits and punctuation take the script of the letters before them, or else after them.
std::vector<UScriptCode> Scripts(std::u32string_view characters) {
    std::vector<UScriptCode> scripts(characters.size(), USCRIPT_COMMON);
    std::optional<UScriptCode> last;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(static_cast<UChar32>(characters[i]), &status);
        if (U_SUCCESS(status) && own != USCRIPT_COMMON && own != USCRIPT_INHERITED) {
            if (!last) std::fill(scripts.begin(), scripts.begin() + static_cast<std::ptrdiff_t>(i), own);
            last = own;
        }
        if (last) scripts[i] = *last;
    }
    return scripts;
}

/// By character, the levels of embedding that the bidirectional algorithm gives, and those of their paragraphs.
void ReadDirections(const Utf16::Text& text, std::vector<std::uint8_t>& levels,
                    std::vector<std::uint8_t>& paragraphLevels) {
    UErrorCode status = U_ZERO_ERROR;
    static const Owned<UBiDi, ubidi_close> bidi(ubidi_open());
    ubidi_setPara(bidi.get(), text.units.data(), static_cast<int32_t>(text.units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    const UBiDiLevel* own = ubidi_getLevels(bidi.get(), &status);
    for (std::size_t i = 0; U_SUCCESS(status) && i < levels.size(); ++i) levels[i] = own[text.unitOf[i]];
    for (int i = 0, count = ubidi_countParagraphs(bidi.get()); U_SUCCESS(status) && i < count; ++i) {
        int32_t start = 0, limit = 0;
        UBiDiLevel level = 0;
        ubidi_getParagraphByIndex(bidi.get(), i, &start, &limit, &level, &status);
        for (int at = text.characterOf[start]; U_SUCCESS(status) && at < text.characterOf[limit]; ++at)
            paragraphLevels[at] = level;
    }
}

}  // namespace

ShapedText::ShapedText(std::string_view text, bool bold, bool markup) : text_(text), bold_(bold), markup_(markup) {
    Parse(text);
    Shape();
}

bool ShapedText::Is(std::string_view text, bool bold, bool markup) const {
    return text == text_ && bold == bold_ && markup == markup_;
}

std::span<const ShapedText::Caret> ShapedText::CaretsWithin(int begin, int end) const {
    const auto first = std::ranges::lower_bound(carets_, begin, {}, &Caret::character);
    const auto last = std::ranges::lower_bound(first, carets_.end(), end, {}, &Caret::character);
    return {first, last};
}

void ShapedText::Parse(std::string_view text) {
    characters_.reserve(text.size());
    looks_.reserve(text.size());
    Look look{bold_, {}};
    while (!text.empty()) {
        if (markup_ && TakeTag(text, look)) continue;
        char32_t code = Utf8::Pop(text);
        if (code == '\r') continue;
        characters_ += code;
        looks_.push_back(look);
    }
}

// Anything that is no known tag stays text.
bool ShapedText::TakeTag(std::string_view& text, Look& look) const {
    if (Take(text, "<b>"))
        look.bold = true;
    else if (Take(text, "</b>"))
        look.bold = bold_;
    else if (Take(text, "</color>"))
        look.color.reset();
    else if (const auto color = TakeColorTag(text))
        look.color = color;
    else
        return false;
    return true;
}

void ShapedText::Shape() {
    if (characters_.empty()) return;
    const Utf16::Text text(characters_);

    // A paragraph reads in the direction of its first letter that has one. Below Hebrew, all read left to right.
    levels_.assign(characters_.size(), 0);
    paragraphLevels_.assign(characters_.size(), 0);
    if (std::ranges::any_of(text.units, [](char16_t unit) { return unit >= 0x590; }))
        ReadDirections(text, levels_, paragraphLevels_);

    const std::vector<int> graphemes = Characters::Starts(characters_);
    const std::vector<UScriptCode> scripts = Scripts(characters_);
    std::vector<int> faces;
    faces.reserve(graphemes.size());
    clusters_.reserve(graphemes.size());
    glyphs_.reserve(characters_.size());
    for (std::size_t g = 0; g + 1 < graphemes.size(); ++g) {
        const int begin = graphemes[g];
        const std::u32string_view cluster(characters_.data() + begin, graphemes[g + 1] - begin);
        faces.push_back(Font::Get(looks_[begin].bold).FaceFor(cluster.substr(0, drawnPerCluster)));
    }
    // A control is not shaped at all, so that it neither draws nor carries the mark after it, which would then show
    // on the font's box for a missing glyph.
    const auto alone = [&](std::size_t g) {
        return Characters::IsControl(characters_[graphemes[g]]) || graphemes[g + 1] - graphemes[g] > drawnPerCluster;
    };
    const auto together = [&](std::size_t a, std::size_t b) {
        const int x = graphemes[a], y = graphemes[b];
        return faces[a] == faces[b] && levels_[x] == levels_[y] && scripts[x] == scripts[y] &&
               looks_[x].bold == looks_[y].bold && !alone(a) && !alone(b);
    };
    for (std::size_t from = 0, to = 1; from < faces.size(); from = to++) {
        while (to < faces.size() && together(from, to)) ++to;
        ShapeRun(graphemes, from, to, faces[from], uscript_getShortName(scripts[graphemes[from]]));
    }
}

// A cluster ends where both a grapheme and a cluster of shaping do: a ligature can join letters.
void ShapedText::ShapeRun(const std::vector<int>& graphemes, std::size_t from, std::size_t to, int face,
                          const char* script) {
    const int begin = graphemes[from], end = graphemes[to];
    const int shapedEnd = to == from + 1 ? std::min(end, begin + drawnPerCluster) : end;
    std::vector<ShapedGlyph> shaped;
    if (!Characters::IsControl(characters_[begin]))
        Font::Shape(face, characters_, begin, shapedEnd, script ? script : "Zyyy", levels_[begin] % 2 != 0, shaped);

    std::vector<int> shapingStarts;
    shapingStarts.reserve(shaped.size());
    for (const ShapedGlyph& glyph : shaped) shapingStarts.push_back(glyph.character);
    std::ranges::sort(shapingStarts);
    const std::size_t first = clusters_.size(), firstCaret = carets_.size();
    std::vector<int> begins;
    begins.reserve(to - from);
    for (std::size_t g = from; g < to; ++g) {
        const int at = graphemes[g];
        if (g == from || std::ranges::binary_search(shapingStarts, at)) {
            clusters_.push_back(
                {at, at, 0, 0, face, 0, levels_[at], paragraphLevels_[at], looks_[at].bold, looks_[at].color});
            begins.push_back(at);
        } else {
            carets_.push_back({at, 0});
        }
        clusters_.back().end = graphemes[g + 1];
    }

    // Each cluster's glyphs stay in the order that shaping gave them, which is their order on screen.
    std::vector<std::pair<std::size_t, const ShapedGlyph*>> placed;
    placed.reserve(shaped.size());
    for (const ShapedGlyph& glyph : shaped) {
        const auto after = std::ranges::upper_bound(begins, glyph.character);
        placed.emplace_back(first + std::max<std::ptrdiff_t>(after - begins.begin() - 1, 0), &glyph);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<std::size_t, const ShapedGlyph*>::first);
    auto next = placed.begin();
    for (std::size_t k = first; k < clusters_.size(); ++k) {
        Cluster& cluster = clusters_[k];
        cluster.firstGlyph = static_cast<int>(glyphs_.size());
        const auto own = std::u32string_view(characters_).substr(cluster.begin, cluster.end - cluster.begin);
        const bool shown = !std::ranges::all_of(own, IsInvisible);
        for (; next != placed.end() && next->first == k; ++next) {
            if (!shown) continue;
            cluster.width += next->second->advance;
            glyphs_.push_back(*next->second);
        }
        cluster.endGlyph = static_cast<int>(glyphs_.size());
    }
    for (std::size_t k = first; k < clusters_.size() && firstCaret < carets_.size(); ++k)
        PlaceCarets(clusters_[k], firstCaret);
}

void ShapedText::PlaceCarets(const Cluster& cluster, std::size_t firstCaret) {
    const auto inner = std::ranges::subrange(carets_.begin() + static_cast<std::ptrdiff_t>(firstCaret), carets_.end());
    const auto from = std::ranges::lower_bound(inner, cluster.begin, {}, &Caret::character);
    const auto to = std::ranges::lower_bound(from, inner.end(), cluster.end, {}, &Caret::character);
    const auto count = static_cast<std::size_t>(to - from);
    if (count == 0) return;

    // The font places a ligature's carets from the glyph's left, left to right.
    std::vector<float> places;
    float pen = 0;
    const auto glyphs = std::span(glyphs_).subspan(static_cast<std::size_t>(cluster.firstGlyph),
                                                   static_cast<std::size_t>(cluster.endGlyph - cluster.firstGlyph));
    for (const ShapedGlyph& glyph : glyphs) {
        if (places = Font::LigatureCarets(cluster.face, glyph.index); places.size() == count) {
            for (float& place : places) place += pen;
            break;
        }
        pen += glyph.advance;
    }
    if (places.size() != count) {
        places.clear();
        for (std::size_t i = 1; i <= count; ++i)
            places.push_back(cluster.width * static_cast<float>(i) / static_cast<float>(count + 1));
    }
    std::ranges::sort(places);
    if (cluster.rightToLeft()) {
        std::ranges::reverse(places);
        for (float& place : places) place = cluster.width - place;
    }
    for (std::size_t i = 0; i < count; ++i) from[static_cast<std::ptrdiff_t>(i)].offset = places[i];
}

}  // namespace Engine
