#pragma once

#include <vector>

#include "engine/widgets/Slider.h"
#include "ui/items/UIButton.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

class UnitTower;

/// The panel of the selected tower: upgrade, sale, target mode and aim direction.
class UITowerSelect : public UIScreen {
public:
    static inline Ref<UITowerSelect> instance;

    Ref<Label> lbTowerName, lbTowerDesp;
    bool allowTargetModeSwitch = false;
    Ref<SceneObject> targetModeObj;
    UIButton buttonTargetMode;
    bool allowTargetDirSwitch = false;
    Ref<SceneObject> targetDirObj;
    Ref<Slider> sliderTargetDir;
    Ref<Label> lbTargetDir;
    std::vector<UIButton> upgradeButtons;  ///< the scene places the first
    UIButton buttonSell;
    Ref<Rect> card;  ///< at the left of the screen; it moves to the right for a tower that it would hide

    Ref<UnitTower> sTower;
    bool showing = false;
    // What a first tap has selected in touch mode; at most one of the two.
    int currentIdx = -1;
    bool selling = false;

    static void Describe(Fields<UITowerSelect>& fields);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// It fades in unless it is open already, whatever `instant` says.
    static void Show(UnitTower* tower, bool instant);
    static void Hide(bool instant);
    /// Clears the selected unit and closes the panel.
    static void Deselect();

    void UpdateDisplay();

    void OnUpgradeButton(SceneObject& butObj);
    void OnHoverUpgradeButton(SceneObject& butObj);
    static void OnExitUpgradeButton(SceneObject& butObj);
    void OnSellButton();
    void OnHoverSellButton();
    static void OnExitSellButton(SceneObject& butObj) { OnExitUpgradeButton(butObj); }
    void OnTargetModeButton();
    void TargetDirSliderValueChange(float degrees);

private:
    /// Presses are ignored while the panel closes, and once its tower is gone.
    bool HasTower() const;
    void KeepClearOfTower();
    void UpdateUpgradeButton(UIButton& button, int idx);
    void UpdateTargetControls();
    void SetTouchSelection(int upgradeIdx, bool sale);
};

}  // namespace Garvek
