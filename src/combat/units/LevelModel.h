#pragma once

#include <vector>

#include "engine/render/models/Model.h"
#include "level/Prelude.h"

namespace Garvek {

class UnitTower;

/// Gives its object's renderer the model for the level of the tower that it is a part of.
class LevelModel : public Component {
public:
    std::vector<Asset<Model>> models;  ///< by level; the last also serves any higher one
    float growth = 0;                  ///< what each level adds to the object's scale
    int level = 0;                     ///< the one shown; content sets it for a model that belongs to no tower

    static void Describe(Fields<LevelModel>& fields);
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show();

    Ref<UnitTower> tower_;
};

}  // namespace Garvek
