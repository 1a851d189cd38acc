#pragma once

#include <vector>

#include "engine/widgets/Slider.h"
#include "ui/hud/DifficultyMode.h"
#include "ui/items/UIButton.h"

namespace Garvek {

/// The labels of the head-up display. It also wires the info popups of the level-end screen.
class UIHUD : public Component {
public:
    UIObject waveItem, lifeItem, perkRscItem;
    std::vector<UIObject> rscItemList;
    Ref<SceneObject> spaceObjWave, spaceObjLife, spaceObjRsc, spaceObjAbility;  ///< each follows its group
    Ref<Slider> sliderAbilityRsc;
    Ref<Label> lbAbilityRsc;
    Ref<Image> imgAbilityRsc;
    std::vector<DifficultyMode> difficultyList, difficultyStarsList;
    UIButton buttonPerk, buttonFF, buttonPause;  ///< content may set these, but `UIHUDButton` works the buttons

    static void Describe(Fields<UIHUD>& fields);
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateLifeDisplay(int life);
    void UpdateWaveDisplay(int wave);
    void UpdateResourceDisplay(const std::vector<int>& balances);
    void UpdateAbilityRscDisplay(int value);
    void UpdatePerkRscDisplay(int value);

private:
    // Each shows or hides one group, and answers whether it is shown.
    bool SetUpWaveAndLife();
    bool SetUpResources();
    bool SetUpAbilityRsc();
    bool SetUpPerkRsc();

    void ShowDifficulty() const;
    void WireInfoPopups();
};

}  // namespace Garvek
