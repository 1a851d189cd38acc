/*
 * Answers distance and intersection questions on plain vectors, without any state. Boxes are given
 * by their low and high corners in their own axes, so a caller turns its line or point into that
 * frame first. Distances along a line count in lengths of its direction, which need not be a unit
 * vector.
 */
#include "engine/physics/Geometry.h"

namespace Engine {
namespace {

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const float lengthSquared = SquaredLength(to - from);
    // A segment of no length uses 0, which avoids a division by zero.
    return Distance(point, Lerp(from, to, lengthSquared > 0 ? glm::dot(point - from, to - from) / lengthSquared : 0));
}

}  // namespace

Span SpanInBox(const Ray& line, Vec3 low, Vec3 high) {
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = line.start[axis], direction = line.direction[axis];
        if (std::abs(direction) > 1e-9f) {
            const float toLow = (low[axis] - start) / direction, toHigh = (high[axis] - start) / direction;
            // Keeps the overlap of the spans of the three axes. Between -1 and 1, a start of -3
            // with direction 1 gives 2 and 4; min and max allow for a negative direction.
            span = {std::max(span.enter, std::min(toLow, toHigh)), std::min(span.leave, std::max(toLow, toHigh))};
        } else if (start < low[axis] || start > high[axis]) {
            return {infinity, -infinity};
        }
    }
    return span;
}

float DistanceToBox(Vec3 point, Vec3 low, Vec3 high) { return Distance(point, glm::clamp(point, low, high)); }

// Möller and Trumbore.
std::optional<float> RaycastTriangle(const Ray& ray, const Triangle& triangle) {
    // A little slack, so that no ray slips between two neighbours.
    constexpr float slack = 1e-4f;
    const Vec3 side1 = triangle[1] - triangle[0], side2 = triangle[2] - triangle[0], offset = ray.start - triangle[0];
    const Vec3 p = glm::cross(ray.direction, side2), q = glm::cross(offset, side1);
    const float determinant = glm::dot(side1, p);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;

    const float u = glm::dot(offset, p) / determinant, v = glm::dot(ray.direction, q) / determinant;
    const float distance = glm::dot(side2, q) / determinant;
    if (u < -slack || v < -slack || u + v > 1 + slack || distance < 0) return std::nullopt;
    return distance;
}

float DistanceToTriangle(Vec3 point, const Triangle& triangle) {
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    // A triangle without area has no normal, so it is measured by its edges and the division by
    // the normal's length is never reached.
    bool overFace = SquaredLength(normal) > 0;
    float toEdge = infinity;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = triangle[i], to = triangle[(i + 1) % 3];
        overFace = overFace && glm::dot(glm::cross(to - from, point - from), normal) >= 0;
        toEdge = std::min(toEdge, DistanceToSegment(point, from, to));
    }
    return overFace ? std::abs(glm::dot(point - triangle[0], normal)) / Length(normal) : toEdge;
}

}  // namespace Engine
