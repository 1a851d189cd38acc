#pragma once

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

/// Fills one slot of the challenge with a level, at a difficulty at which the player has a result.
class ChallengeLevelSelectController : public Component {
public:
    Asset<Sprite> starBronze, starSilver, starGold, starInsane;

    static void Describe(Fields<ChallengeLevelSelectController>& fields);
    void OnStart() override;

    /// Points out that a difficulty is still to be chosen.
    void SelectLevel(int index);
    void SelectLevel(int index, int difficulty);

private:
    void Unlock(SceneObject& entry, int level);
    void ShowDifficulty(SceneObject& group, int level, int difficulty);
    static Routine FlashDifficultyButtons(int index);
};

}  // namespace Garvek
