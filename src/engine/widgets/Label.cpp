/*
 * Sets text into lines on demand and draws it with its outline, selection mark and caret.
 * Measuring and drawing both go through one cache with three entries: without bounds for the
 * width, at a given width for the height, and in the rectangle for drawing. Being measured by a
 * layout therefore does not throw away the block that is drawn.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Time.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/draw/Painter.h"
#include "engine/widgets/text/ShapedText.h"

namespace Engine {
namespace {

constexpr float caretWidth = 2, selectionAlpha = 0.25f;
constexpr float outlineWidth = 0.08f;  // in font sizes

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Graphic>().Add("text", &Label::text_).Add("size", &Label::size_).Add("bold", &Label::bold_);
    fields.Add("align", &Label::align_).Add("wrap", &Label::wrap_).Add("lineSpacing", &Label::lineSpacing_);
    fields.Add("minSize", &Label::minSize_).Add("ellipsis", &Label::ellipsis_).Add("markup", &Label::markup_);
    fields.Add("outline", &Label::outline).Add("clipped", &Label::clipped);
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // No real room is negative, so each setting is made anew when it is next asked for.
    unbounded_.room = wrapped_.room = shown_.room = Vec2(-1);
    ContentChanged();
}

int Label::CaretNear(Vec2 point) const {
    const Rect& rect = Rect::Ensure(object());
    const TextBlock& set = block();
    return set.CaretNear(rect.ToLocal(point).x - Corner(set, rect.box()).x);
}

const TextBlock& Label::block() const { return Set(shown_, Rect::Ensure(object()).size()); }

float Label::ContentWidth() const { return std::ceil(Set(unbounded_, Vec2(infinity)).size().x); }

float Label::ContentHeight(float width) const { return std::ceil(Set(wrapped_, {width, infinity}).size().y); }

void Label::Draw(Painter& painter, const Box& box) const {
    const TextBlock& set = Set(shown_, box.size());
    const Vec2 corner = Corner(set, box);
    if (clipped) painter.ClipTo(box);
    if (selected) {
        const Box mark{corner - Vec2(0, set.size().y), corner + Vec2(set.size().x, 0)};
        painter.Fill(mark, mark, color.WithAlpha(color.a * selectionAlpha));
    }
    const float edge = outline.a > 0 ? set.fontSize() * outlineWidth : 0;
    // Drawn before the text so as to lie behind it, and scaled by the text's alpha so that both
    // turn transparent together.
    if (edge > 0) painter.DrawSilhouette(set, corner, edge, outline * Color{1, 1, 1, color.a});
    painter.DrawText(set, corner, color);

    // The caret shows for the first 0.6 of each second.
    if (!caret_ || std::fmod(Time::RealNow(), 1) > 0.6) return;
    const Vec2 top = corner + Vec2(set.CaretX(*caret_), 0);
    const Box caret{top - Vec2(0, set.size().y), top + Vec2(caretWidth, 0)};
    painter.Fill(caret, caret, color);
}

const TextBlock& Label::Set(Setting& setting, Vec2 room) const {
    // Only the room is compared, so whatever changes the text must also reset the room, as
    // `SetText` does.
    if (setting.room != room) {
        const TextStyle style{size_, minSize_, lineSpacing_, align_.middle().x, bold_, wrap_, ellipsis_, markup_};
        if (!shaped_ || !shaped_->Is(text_, bold_, markup_))
            shaped_ = std::make_shared<const ShapedText>(text_, bold_, markup_);
        setting.block.Set(shaped_, style, room);
        setting.room = room;
    }
    return setting.block;
}

Vec2 Label::Corner(const TextBlock& block, const Box& box) const {
    Vec2 corner = box.Align(block.size(), align_.middle()).At({0, 1});
    // Moves the text left only, and just far enough. With the box ending at 100 and the caret 150
    // into the text, the corner goes to -52 and the caret fills 98 to 100.
    if (caret_) corner.x = std::min(corner.x, box.max.x - caretWidth - block.CaretX(*caret_));
    return corner;
}

}  // namespace Engine
