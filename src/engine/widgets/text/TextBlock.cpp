#include "engine/widgets/text/TextBlock.h"

#include <charconv>

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t ellipsis = 0x2026;
constexpr float tolerance = 0.05f;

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

/// Applies the tag that the text starts with to `look`. Anything that is no known tag stays text.
bool TakeTag(std::string_view& text, Glyph& look, const TextStyle& style) {
    if (Take(text, "<b>"))
        look.bold = true;
    else if (Take(text, "</b>"))
        look.bold = style.bold;
    else if (Take(text, "</color>"))
        look.color.reset();
    else if (const auto color = TakeColorTag(text))
        look.color = color;
    else
        return false;
    return true;
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, Vec2 room) {
    room += tolerance;
    Parse(text, style);
    for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ - 1, style.minSize)) {
        Break(style, style.wrap ? room.x : infinity);
        const bool fits = size_.x <= room.x && (size_.y <= room.y || lines_.size() == 1);
        if (fits) break;
        if (fontSize_ > std::max(style.minSize, 1.f)) continue;
        if (style.ellipsis) Shorten(style, room);
        break;
    }
    Position(style);
}

float TextBlock::CaretX(int character) const {
    if (glyphs_.empty()) return 0;
    if (character < std::ssize(glyphs_)) return glyphs_[std::max(character, 0)].pen.x;
    return glyphs_.back().pen.x + glyphs_.back().advance;
}

// Until `Position`, advances are in font sizes.
void TextBlock::Parse(std::string_view text, const TextStyle& style) {
    glyphs_.clear();
    Glyph next;
    next.bold = style.bold;
    while (!text.empty()) {
        if (style.markup && TakeTag(text, next, style)) continue;
        next.code = Utf8::Pop(text);
        if (next.code == '\r') continue;
        if (next.code < ' ' && next.code != '\n') next.code = ' ';
        Font& font = Font::Get(next.bold);
        next.advance = next.code == '\n' ? 0 : font.Advance(next.code);
        if (!glyphs_.empty() && next.code > ' ') glyphs_.back().advance += font.Kerning(glyphs_.back().code, next.code);
        glyphs_.push_back(next);
    }
}

void TextBlock::Break(const TextStyle& style, float width) {
    lines_.clear();
    std::size_t begin = 0;
    do {
        begin = lines_.emplace_back(TakeLine(begin, width)).end;
        if (begin < glyphs_.size() && glyphs_[begin].code <= ' ') ++begin;
    } while (begin < glyphs_.size());
    Measure(style);
}

// A line ends at its last blank that fits; a word that is longer than a line is cut.
TextBlock::Line TextBlock::TakeLine(std::size_t begin, float width) {
    std::size_t end = begin, blank = begin;
    for (float x = 0; end < glyphs_.size() && glyphs_[end].code != '\n'; ++end) {
        if (glyphs_[end].code == ' ') blank = end;
        x += glyphs_[end].advance * fontSize_;
        if (x <= width || end == begin) continue;
        if (blank > begin) end = blank;
        break;
    }
    return {begin, end, WidthOf(begin, end)};
}

float TextBlock::WidthOf(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += glyphs_[i].advance * fontSize_;
    return width;
}

void TextBlock::Shorten(const TextStyle& style, Vec2 room) {
    const int fitting = std::max(1, FloorToInt((room.y - fontSize_ * Font::lineHeight) / Pitch(style) + 1));
    if (lineCount() > fitting) {
        lines_.resize(fitting);
        EndWithEllipsis(lines_.back(), room.x);
    }
    for (Line& line : lines_)
        if (line.width > room.x) EndWithEllipsis(line, room.x);
    Measure(style);
}

// The mark takes the place of the first glyph that is dropped.
void TextBlock::EndWithEllipsis(Line& line, float width) {
    const float advance = Font::Get(glyphs_[line.begin].bold).Advance(ellipsis);
    while (line.end > line.begin && line.width + advance * fontSize_ > width)
        line.width -= glyphs_[--line.end].advance * fontSize_;
    if (line.end == glyphs_.size()) return;
    Glyph& mark = glyphs_[line.end++];
    mark.code = ellipsis;
    mark.advance = advance;
    line.width += advance * fontSize_;
}

// Capitals stand in the middle of their line, so that centred text looks centred.
void TextBlock::Position(const TextStyle& style) {
    Vec2 pen(0, -fontSize_ * (Font::lineHeight + Font::capHeight) / 2);
    std::size_t kept = 0;
    for (const Line& line : lines_) {
        pen.x = (size_.x - line.width) * style.alignment;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = glyphs_[kept++] = glyphs_[i];
            glyph.pen = pen;
            pen.x += glyph.advance *= fontSize_;
        }
        pen.y -= Pitch(style);
    }
    glyphs_.resize(kept);
}

float TextBlock::Pitch(const TextStyle& style) const { return fontSize_ * Font::lineHeight * style.lineSpacing; }

void TextBlock::Measure(const TextStyle& style) {
    size_.x = std::ranges::max(lines_, {}, &Line::width).width;
    size_.y = fontSize_ * Font::lineHeight + Pitch(style) * static_cast<float>(lineCount() - 1);
}

}  // namespace Engine
