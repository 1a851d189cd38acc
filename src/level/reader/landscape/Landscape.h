#pragma once

#include "level/reader/landscape/Relief.h"

namespace Garvek {

/// The ground of a level with its scenery and water.
class Landscape {
public:
    explicit Landscape(const LevelMap& map) : relief_(map) {}

    /// Makes `ground` the terrain that rays hit, with the meshes below it in pieces that can be culled.
    void AddTo(SceneObject& ground) const;
    Asset<Model> MakeWater() const;

private:
    void AddScenery(Cell cell, Model& mesh) const;
    float YawOf(const Scenery& scenery, Cell cell, float chance) const;

    Relief relief_;
};

}  // namespace Garvek
