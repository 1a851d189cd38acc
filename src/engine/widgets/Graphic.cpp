/*
 * Ties a graphic to its object's rectangle and works out its fade from the clock on demand, so a
 * fade needs no update per frame.
 */
#include "engine/widgets/Graphic.h"

#include "engine/core/Time.h"
#include "engine/widgets/Rect.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color).Add("blocksPointer", &Graphic::blocksPointer);
}

void Graphic::OnCreate() { Rect::Ensure(object()).parts.graphic = this; }

void Graphic::FadeAlpha(float to, float seconds) {
    // Read before the other fields change, so that a fade begun during another goes on from where
    // that one stands.
    fadeFrom_ = fade();
    fadeTo_ = to;
    fadeSeconds_ = seconds;
    fadeStart_ = Time::RealNow();
}

float Graphic::fade() const {
    if (fadeSeconds_ <= 0) return fadeTo_;
    return Lerp(fadeFrom_, fadeTo_, static_cast<float>(Time::RealNow() - fadeStart_) / fadeSeconds_);
}

void Graphic::ContentChanged() {
    if (Rect* rect = Rect::Of(object())) rect->ContentChanged();
}

}  // namespace Engine
