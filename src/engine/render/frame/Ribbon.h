#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/frame/Patch.h"

namespace Engine {

struct View;

/// Lays a band of patches along a run of points, mitred where it bends.
class Ribbon {
public:
    struct Knot {
        Vec3 position;
        float width;
        float opacity = 1;
    };

    void Clear() { knots_.clear(); }
    void Add(const Knot& knot);

    /// Replaces the contents of `patches`. A ribbon that is not `flat` faces the view.
    void Lay(const Material& material, bool flat, const View& view, std::vector<Patch>& patches) const;

private:
    /// Of the stretch from that knot to the next. Beyond the ends it goes on straight, or round a closed ribbon.
    Vec3 Direction(int stretch) const;
    Vec3 ToRightEdge(int knot, Vec3 facing) const;

    std::vector<Knot> knots_;
};

}  // namespace Engine
