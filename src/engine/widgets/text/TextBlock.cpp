/*
 * Lays shaped text out in a box and answers caret and selection questions from the result. `Set`
 * drives it: `Break` divides the text into `lines_`, ranges of cluster indices, and measures them,
 * `Shorten` may cut them, and `Position` comes last and turns them into `glyphs_` and `clusters_`.
 * Shaped lengths are in font sizes, so trying another size only rescales widths. The placed
 * clusters lie line by line in screen order, which differs from text order where directions mix.
 * The caret and selection methods read them by x alone and tell no lines apart.
 */
#include "engine/widgets/text/TextBlock.h"

#include <unicode/ubidi.h>

#include "engine/widgets/text/ShapedText.h"

namespace Engine {
namespace {

// Slack on both sides of the room, so that rounding does not make text overflow a box of just its
// own size.
constexpr float tolerance = 0.05f;
/// Stands for the ellipsis among the clusters of a line.
constexpr std::size_t mark = -1;

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, Vec2 room) {
    // Shaping depends on the text, weight and markup alone; a change of size, spacing or room only
    // lays the same shaping out again.
    if (!text_ || !text_->Is(text, style.bold, style.markup))
        text_ = std::make_shared<const ShapedText>(text, style.bold, style.markup);
    Set(text_, style, room);
}

void TextBlock::Set(std::shared_ptr<const ShapedText> text, const TextStyle& style, Vec2 room) {
    text_ = std::move(text);
    room += tolerance;
    // Goes down by whole steps and ends on the minimum itself: from 20 with a minimum of 18.5 it
    // tries 20, 19 and 18.5. Below a minimum of 1 it stops at the first size that is 1 or less.
    for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ - 1, style.minSize)) {
        Break(style, style.wrap ? room.x : infinity);
        // A single line is accepted however low the box is; height counts only from two lines on.
        const bool fits = size_.x <= room.x && (size_.y <= room.y || lines_.size() == 1);
        if (fits) break;
        if (fontSize_ > std::max(style.minSize, 1.f)) continue;
        if (style.ellipsis) Shorten(style, room);
        break;
    }
    Position(style);
}

std::u32string_view TextBlock::characters() const { return text_ ? text_->characters() : std::u32string_view(); }

// A character that no placed cluster holds, such as the blank at which a line broke, gets the
// start of the next cluster in the text; past the last one, it gets that cluster's end. Start and
// end swap sides in right-to-left clusters.
float TextBlock::CaretX(int character) const {
    const Cluster *next = nullptr, *last = nullptr;
    for (const Cluster& cluster : clusters_) {
        if (cluster.ellipsis) continue;
        if (cluster.begin < character && character < cluster.end)
            for (const auto& [at, x] : InnerCarets(cluster))
                if (at == character) return x;
        if (cluster.end > character && (!next || cluster.begin < next->begin)) next = &cluster;
        if (!last || cluster.end > last->end) last = &cluster;
    }
    if (next) return next->rightToLeft ? next->right : next->left;
    if (last) return last->rightToLeft ? last->left : last->right;
    return 0;
}

int TextBlock::CaretNear(float x) const {
    const Cluster* nearest = nullptr;
    float distance = infinity;
    for (const Cluster& cluster : clusters_) {
        // Zero within the cluster, else the distance to its nearer edge.
        const float away = std::max({cluster.left - x, x - cluster.right, 0.f});
        if (!cluster.ellipsis && away < distance) {
            nearest = &cluster;
            distance = away;
        }
    }
    if (!nearest) return 0;
    // Of the places that the cluster gives, left to right, the first of those nearest.
    std::vector<std::pair<int, float>> places = InnerCarets(*nearest);
    // Both edges compete with the inner carets. For characters 4 to 6 set from 10 to 20 with a
    // caret for 5 at 15, an x of 13 gives 5.
    places.emplace_back(nearest->begin, nearest->rightToLeft ? nearest->right : nearest->left);
    places.emplace_back(nearest->end, nearest->rightToLeft ? nearest->left : nearest->right);
    std::ranges::sort(places, {}, &std::pair<int, float>::second);
    return std::ranges::min(places, {}, [x](const auto& place) { return std::abs(place.second - x); }).first;
}

// Where directions change, two positions can share a place; the caret moves on to the next place.
int TextBlock::CaretBeside(int character, int step) const {
    const float from = CaretX(character);
    std::optional<int> best;
    float bestX = 0;
    const auto consider = [&](int position, float x) {
        // Multiplying by `step` makes one test serve both ways: places at or behind the start are
        // refused, then those no nearer than the best. From 10 with step -1, 4 is taken first and
        // 7 then replaces it.
        if ((x - from) * static_cast<float>(step) < 1e-3f || (best && (x - bestX) * static_cast<float>(step) >= 0))
            return;
        best = position;
        bestX = x;
    };
    int end = 0;
    for (const Cluster& cluster : clusters_) {
        if (cluster.ellipsis) continue;
        consider(cluster.begin, cluster.rightToLeft ? cluster.right : cluster.left);
        for (const auto& [at, x] : InnerCarets(cluster)) consider(at, x);
        end = std::max(end, cluster.end);
    }
    // The end of the text begins no cluster, so the loop has not offered it.
    consider(end, CaretX(end));
    return best.value_or(character);
}

std::vector<std::pair<int, float>> TextBlock::InnerCarets(const Cluster& cluster) const {
    std::vector<std::pair<int, float>> places;
    if (!text_ || cluster.ellipsis) return places;
    // Starts one character on because the cluster's own start is an edge, not an inner caret.
    for (const ShapedText::Caret& caret : text_->CaretsWithin(cluster.begin + 1, cluster.end)) {
        const float offset = caret.offset * fontSize_;
        places.emplace_back(caret.character, cluster.rightToLeft ? cluster.right - offset : cluster.left + offset);
    }
    return places;
}

std::vector<std::pair<float, float>> TextBlock::Spans(int from, int to) const {
    std::vector<std::pair<float, float>> spans;
    for (const Cluster& cluster : clusters_) {
        if (cluster.ellipsis || cluster.end <= from || cluster.begin >= to) continue;
        // Exact comparison works because `Position` copies the same pen value into one cluster's
        // right and the next one's left. Mixed directions can leave several spans for one range.
        if (!spans.empty() && spans.back().second == cluster.left)
            spans.back().second = cluster.right;
        else
            spans.emplace_back(cluster.left, cluster.right);
    }
    return spans;
}

void TextBlock::Break(const TextStyle& style, float width) {
    lines_.clear();
    const auto clusters = text_->clusters();
    std::size_t begin = 0;
    // Runs at least once, so even empty text has a line, which `Measure` and `Shorten` rely on.
    do {
        begin = lines_.emplace_back(TakeLine(begin, width)).end;
        // Drops just the one blank or line feed that ended the line; further blanks begin the next
        // line.
        if (begin < clusters.size() && text_->IsBlank(clusters[begin])) ++begin;
    } while (begin < clusters.size());
    Measure(style);
}

// A line ends at its last blank that fits; a word that is longer than a line is cut between clusters.
TextBlock::Line TextBlock::TakeLine(std::size_t begin, float width) const {
    const auto clusters = text_->clusters();
    std::size_t end = begin, blank = begin;
    for (float x = 0; end < clusters.size() && !text_->IsLineFeed(clusters[end]); ++end) {
        if (text_->IsBlank(clusters[end])) blank = end;
        x += clusters[end].width * fontSize_;
        // The first cluster is taken even when too wide, or `Break` would never advance. With
        // clusters 5 wide and a width of 22, "ab cd" overflows at "d" and goes back to the blank,
        // leaving "ab".
        if (x <= width || end == begin) continue;
        if (blank > begin) end = blank;
        break;
    }
    return {begin, end, WidthOf(begin, end)};
}

float TextBlock::WidthOf(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += text_->clusters()[i].width * fontSize_;
    return width;
}

// The text is kept up to the first line that is too wide, or as many lines as there is room for, and that line ends in
// the one ellipsis: what shows is always the start of the text.
void TextBlock::Shorten(const TextStyle& style, Vec2 room) {
    // The first line needs its full height and each further one a pitch: at size 10 and spacing
    // 1.5, a height of 50 gives (50 - 12) / 18 + 1, so 3 lines.
    const int fitting = std::max(1, FloorToInt((room.y - fontSize_ * Font::lineHeight) / Pitch(style) + 1));
    const auto tooWide = [&room](const Line& line) { return line.width > room.x; };
    const auto last = std::find_if(lines_.begin(), lines_.begin() + std::min(lineCount(), fitting) - 1, tooWide);
    if (last + 1 == lines_.end() && !tooWide(*last)) return;
    lines_.erase(last + 1, lines_.end());
    EndWithEllipsis(lines_.back(), room.x);
    // A cluster wider than the box leaves the mark alone on its line: the line before takes it.
    if (lineCount() > 1 && lines_.back().begin == lines_.back().end) {
        lines_.pop_back();
        EndWithEllipsis(lines_.back(), room.x);
    }
    Measure(style);
}

// The mark takes the place of the first cluster that is dropped, in its look.
void TextBlock::EndWithEllipsis(Line& line, float width) const {
    const auto clusters = text_->clusters();
    if (clusters.empty()) return;
    // At the text's end, the last cluster is the one that the mark would take the place of.
    const auto markWidth = [&] {
        return Font::Get(clusters[std::min(line.end, clusters.size() - 1)].bold).Ellipsis().second.advance * fontSize_;
    };
    while (line.end > line.begin && line.width + markWidth() > width)
        line.width -= clusters[--line.end].width * fontSize_;
    // A marked line therefore always has a cluster at `line.end`, which `VisualOrder` and
    // `Position` read without a check.
    if (line.end == clusters.size()) return;
    line.ellipsis = true;
    line.width += markWidth();
}

// Blanks at the end of a line, and the ellipsis, go with the paragraph's direction.
std::vector<std::size_t> TextBlock::VisualOrder(const Line& line) const {
    const auto clusters = text_->clusters();
    std::vector<std::size_t> order;
    std::vector<UBiDiLevel> levels;
    order.reserve(line.end - line.begin + 1);
    levels.reserve(line.end - line.begin + 1);
    for (std::size_t i = line.begin; i < line.end; ++i) {
        order.push_back(i);
        levels.push_back(clusters[i].level);
    }
    // Must come before the mark is added, as `mark` is no index into `clusters`.
    for (std::size_t i = levels.size(); i > 0 && text_->IsBlank(clusters[order[i - 1]]); --i)
        levels[i - 1] = clusters[order[i - 1]].paragraphLevel;
    if (line.ellipsis) {
        order.push_back(mark);
        levels.push_back(clusters[line.end].paragraphLevel);
    }
    if (std::ranges::none_of(levels, [](UBiDiLevel level) { return level > 0; })) return order;

    std::vector<int32_t> logical(levels.size());
    // Gives, for each place on screen, the index in the text's order: levels 0, 1, 1, 0 yield 0,
    // 2, 1, 3. Glyphs within a cluster are in screen order already.
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), logical.data());
    std::vector<std::size_t> visual;
    for (const int32_t i : logical) visual.push_back(order[i]);
    return visual;
}

// Capitals stand in the middle of their line, so that centred text looks centred.
void TextBlock::Position(const TextStyle& style) {
    glyphs_.clear();
    clusters_.clear();
    const auto clusters = text_->clusters();
    const auto shaped = text_->glyphs();
    // At size 100 the baseline is 93 below the top, leaving 27 above the capitals and 27 below
    // them in a line of 120.
    Vec2 pen(0, -fontSize_ * (Font::lineHeight + Font::capHeight) / 2);
    for (int at = 0; at < lineCount(); ++at) {
        const Line& line = lines_[at];
        // Aligns within the widest line, not the room: a line of 60 beside one of 100 starts at 20
        // when `alignment` is 0.5.
        pen.x = (size_.x - line.width) * style.alignment;
        for (const std::size_t i : VisualOrder(line)) {
            const bool isMark = i == mark;
            const ShapedText::Cluster& from = clusters[isMark ? line.end : i];
            int face = from.face;
            ShapedGlyph ellipsis;
            if (isMark) std::tie(face, ellipsis) = Font::Get(from.bold).Ellipsis();
            const auto own =
                isMark ? std::span(&ellipsis, 1) : shaped.subspan(from.firstGlyph, from.endGlyph - from.firstGlyph);
            // The mark covers no characters, and its flag keeps it out of carets and spans.
            Cluster& placed = clusters_.emplace_back(Cluster{from.begin, isMark ? from.begin : from.end, pen.x, pen.x,
                                                             at, !isMark && from.rightToLeft(), isMark});
            // Blanks are not drawn, yet still move the pen and keep their place for carets.
            const bool drawn = isMark || !text_->IsBlank(from);
            for (const ShapedGlyph& glyph : own) {
                const float advance = glyph.advance * fontSize_;
                if (drawn) glyphs_.push_back({glyph.index, face, from.color, pen + glyph.offset * fontSize_, advance});
                pen.x += advance;
            }
            placed.right = pen.x;
        }
        pen.y -= Pitch(style);
    }
}

float TextBlock::Pitch(const TextStyle& style) const { return fontSize_ * Font::lineHeight * style.lineSpacing; }

void TextBlock::Measure(const TextStyle& style) {
    size_.x = std::ranges::max(lines_, {}, &Line::width).width;
    size_.y = fontSize_ * Font::lineHeight + Pitch(style) * static_cast<float>(lineCount() - 1);
}

}  // namespace Engine
