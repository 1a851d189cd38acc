#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace Engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Add("seconds", &TrailRenderer::seconds)
        .Add("width", &TrailRenderer::width)
        .Add("material", &TrailRenderer::material);
}

void TrailRenderer::OnEnable() {
    Listed::OnEnable();
    Clear();
}

std::span<const TrailRenderer::Mark> TrailRenderer::Advance() {
    const double now = Time::PreciseNow();
    if (marks_.empty() || marks_.back().time < now) marks_.push_back({transform().position(), now});
    // One expired mark stays as the ribbon's point, unless a gap in the drawing has left it far behind.
    while (marks_.size() > 1 && (now - marks_[1].time >= seconds || now - marks_[0].time > 2 * seconds))
        marks_.erase(marks_.begin());
    return marks_;
}

}  // namespace Engine
