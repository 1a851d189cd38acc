#pragma once

#include <span>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace Engine {

/// A ribbon that follows its object, narrowing and fading with age.
class TrailRenderer : public Listed<TrailRenderer> {
public:
    struct Mark {
        Vec3 position;
        double time;
    };

    float seconds = 0.3f;
    float width = 0.1f;
    Material material{.blend = Material::Blend::Additive, .glow = 1};

    static void Describe(Fields<TrailRenderer>& fields);

    void OnEnable() override;
    void Clear() { marks_.clear(); }

    /// Marks where the object is now and returns the marks, oldest first. A trail that is never drawn does no work.
    std::span<const Mark> Advance();

private:
    std::vector<Mark> marks_;
};

}  // namespace Engine
