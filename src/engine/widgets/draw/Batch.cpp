#include "engine/widgets/draw/Batch.h"

#include <utility>

namespace Engine {

Polygon::Polygon(const Box& box, const Box& uv) {
    int index = 0;
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        corners[index++] = {box.At(share), uv.At(share)};
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.point - point, normal); };
    if (std::all_of(corners.begin(), corners.begin() + count, [&](auto& corner) { return depth(corner) >= 0; })) return;

    const auto before = corners;
    const int sides = std::exchange(count, 0);
    for (int i = 0; i < sides && count + 2 <= std::ssize(corners); ++i) {
        const Corner &from = before[i], &to = before[(i + 1) % sides];
        if (depth(from) >= 0) corners[count++] = from;
        if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
        const float share = depth(from) / (depth(from) - depth(to));
        corners[count++] = {Lerp(from.point, to.point, share), Lerp(from.uv, to.uv, share)};
    }
}

void Polygon::Clip(const Box& box) {
    Cut(box.min, {1, 0});
    Cut(box.min, {0, 1});
    Cut(box.max, {-1, 0});
    Cut(box.max, {0, -1});
}

void Batch::Add(const Polygon& polygon, const Gl::Texture& texture, Color color) {
    if (polygon.count < 3) return;
    if (runs_.empty() || runs_.back().texture != &texture)
        runs_.push_back({&texture, static_cast<int>(indices_.size()), 0});

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const Color premultiplied = color.WithAlpha(1) * Clamp01(color.a);
    for (int i = 0; i < polygon.count; ++i)
        vertices_.push_back({polygon.corners[i].point, polygon.corners[i].uv, premultiplied});
    for (int i = 2; i < polygon.count; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    runs_.back().indexCount += 3 * (polygon.count - 2);
}

void Batch::Flush() {
    if (runs_.empty()) return;
    mesh_.vertices.Upload(vertices_);
    mesh_.indices.Upload(indices_);
    for (const Run& run : runs_) {
        run.texture->Bind();
        mesh_.Draw(run.firstIndex, run.indexCount);
    }
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

}  // namespace Engine
