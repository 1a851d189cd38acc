#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "level/Prelude.h"

namespace Garvek {

/// The strip of the campaign's levels: it unlocks them by the player's progress and shows their stars.
class LevelSelectController : public Component {
public:
    Asset<Sprite> starBronze, starSilver, starGold, starInsane;
    Ref<ScrollView> scrollRect;

    static void Describe(Fields<LevelSelectController>& fields);
    void OnStart() override;

    /// `index` is the level's number, from 1.
    void LoadLevel(int index);
    void LoadTutorialLevel(int index);

private:
    void Unlock(SceneObject& entry, int level, int highest);
    void ShowStars(SceneObject& entry, int level) const;
    void ScrollToNewest(int highest) const;
};

}  // namespace Garvek
