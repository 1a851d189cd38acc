#pragma once

#include <optional>

#include "engine/render/frame/Bounds.h"
#include "engine/render/frame/Instance.h"
#include "engine/render/gl/Mesh.h"
#include "engine/render/models/Model.h"

namespace Engine {

/// A model as it is drawn. It does not touch GL before the first `Draw`.
class ResidentModel {
public:
    ResidentModel(const Model& model, int number);

    int number() const { return number_; }
    float radius() const { return bounds_.radius; }
    Bounds BoundsAt(const Pose& pose) const;

    /// Draws it once for each of `count` records of a buffer of `Instance`s.
    void Draw(const Gl::Buffer& instances, int first, int count);

private:
    const Model& model_;
    int number_;
    Bounds bounds_;
    std::optional<Gl::Mesh> mesh_;
};

}  // namespace Engine
