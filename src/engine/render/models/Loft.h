#pragma once

#include <vector>

#include "engine/render/models/Model.h"
#include "engine/render/models/Outline.h"

namespace Engine {

/// A skin stretched over a row of sections, each a placed copy of one outline. Every solid shape is one.
class Loft {
public:
    struct Finish {
        Color color;  ///< of the first section
        Color tip;    ///< of the last
        float glow = 0;
        bool smooth = false;  ///< rounds off all but sharp edges
        bool open = false;    ///< leaves both ends without a lid
    };

    explicit Loft(Outline outline);

    /// Adds the outline, lying in the xz plane, stretched, turned and then moved to `center`.
    void AddSection(Vec3 center, Vec2 stretch, float inset = 0, Quat turn = noRotation);
    /// Moves every point by up to `amount` along each axis, the same way for the same seed.
    void Roughen(Vec3 amount, int seed);

    Model Skin(const Finish& finish) const;

private:
    Outline outline_;
    std::vector<std::vector<Vec3>> sections_;
    std::vector<float> distances_;  // of each section from the first, along their centres
    Vec3 lastCenter_{0};
};

}  // namespace Engine
