/*
 * Keeps an object's model and scale in step with its tower's level, which is compared each frame
 * and applied when it differs.
 */
#include "combat/units/LevelModel.h"

#include "combat/units/UnitTower.h"
#include "engine/render/ModelRenderer.h"

namespace Garvek {

void LevelModel::Describe(Fields<LevelModel>& fields) {
    fields.Add("models", &LevelModel::models).Add("growth", &LevelModel::growth).Add("level", &LevelModel::level);
}

void LevelModel::OnCreate() {
    tower_ = object().GetComponentInAncestors<UnitTower>();
    Show();
}

void LevelModel::OnFrame() {
    if (!tower_ || tower_->level == level) return;
    level = tower_->level;
    Show();
}

void LevelModel::Show() {
    if (models.empty()) return;
    // With three models, level 5 shows index 2. Growth uses this clamped index too, so the scale
    // stops rising at the last model.
    const int shown = Clamp(level, 0, static_cast<int>(models.size()) - 1);
    object().GetOrAddComponent<ModelRenderer>().model = models[shown];
    if (growth != 0) transform().SetLocalScale(Vec3(1 + growth * static_cast<float>(shown)));
}

}  // namespace Garvek
