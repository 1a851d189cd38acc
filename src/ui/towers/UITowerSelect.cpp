/*
 * Shows the selected tower's texts, upgrades, sale and targeting, and passes the player's input on
 * to that tower. Show stores the tower and opens the panel; the press, hover and slider handlers
 * then ask HasTower before they touch it. In touch mode a first tap on an upgrade or on the sale
 * only selects it and opens the tooltip, and a second tap carries it out. An upgrade that passes
 * the cost check, like a sale, ends in Deselect, which also closes the panel.
 */
#include "ui/towers/UITowerSelect.h"

#include <algorithm>
#include <array>

#include "combat/units/UnitTower.h"
#include "level/building/SelectControl.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"
#include "level/utilities/UI.h"
#include "ui/input/UIControl.h"
#include "ui/items/OptionalParts.h"
#include "ui/items/Prices.h"
#include "ui/overlays/OverlayPoint.h"
#include "ui/towers/UITooltip.h"

namespace Garvek {
namespace {

// OnStart clones the first button until there are this many, and wires no more than these.
constexpr int upgradeButtonCount = 3;
constexpr float towerClearance = 60;
// In the order of Unit::_TargetMode, whose value is the index here. The number of names also sets
// where OnTargetModeButton wraps round.
constexpr std::array targetModeNames{"Nearest To Goal", "Nearest", "Strongest", "Weakest", "Random"};

/// Touch mode shows the tooltip on a first tap, so there the button ignores hovering.
void Wire(UIButton& button, Callback hover, Callback exit, Callback press) {
    button.Init();
    const auto down = [press = std::move(press)](SceneObject& butObj, int) { press(butObj); };
    if (UIControl::InTouchMode())
        button.SetCallback({}, {}, down, {});
    else
        button.SetCallback(std::move(hover), std::move(exit), down, {});
}

// The tooltip's corner 0, its bottom left, goes to the button's corner 2.
UITooltip::Place Beside(const UIButton& button) { return UITooltip::Place::AtCorner(button, 2, 0); }

}  // namespace

void UITowerSelect::Describe(Fields<UITowerSelect>& fields) {
    fields.Add("lbTowerName", &UITowerSelect::lbTowerName)
        .Required()
        .Add("lbTowerDesp", &UITowerSelect::lbTowerDesp)
        .Required()
        .Add("allowTargetModeSwitch", &UITowerSelect::allowTargetModeSwitch)
        .Add("targetModeObj", &UITowerSelect::targetModeObj)
        .Add("buttonTargetMode", &UITowerSelect::buttonTargetMode)
        .Add("allowTargetDirSwitch", &UITowerSelect::allowTargetDirSwitch)
        .Add("targetDirObj", &UITowerSelect::targetDirObj)
        .Add("sliderTargetDir", &UITowerSelect::sliderTargetDir)
        .Required()
        .Add("lbTargetDir", &UITowerSelect::lbTargetDir)
        .Required()
        .Add("upgradeButtons", &UITowerSelect::upgradeButtons)
        .Add("buttonSell", &UITowerSelect::buttonSell)
        .Add("card", &UITowerSelect::card)
        .Needs<Rect>();
}

void UITowerSelect::OnCreate() {
    UIScreen::OnCreate();
    instance = this;
}

void UITowerSelect::OnStart() {
    // An empty list stays empty, as there is no button to clone. With one button placed, the loop
    // adds "BuildButton2" and "BuildButton3".
    for (int i = 0; i < upgradeButtonCount && !upgradeButtons.empty(); ++i) {
        if (i >= std::ssize(upgradeButtons))
            upgradeButtons.push_back(
                UIButton::Clone(*upgradeButtons[0].rootObj, "BuildButton" + std::to_string(i + 1)));
        Wire(upgradeButtons[i], std::bind_front(&UITowerSelect::OnHoverUpgradeButton, this), OnExitUpgradeButton,
             std::bind_front(&UITowerSelect::OnUpgradeButton, this));
        upgradeButtons[i].rootObj->SetSiblingIndex(i);
    }
    Wire(
        buttonSell, [this](SceneObject&) { OnHoverSellButton(); }, OnExitSellButton,
        [this](SceneObject&) { OnSellButton(); });
    buttonTargetMode.InitOnPress([this] { OnTargetModeButton(); });
    sliderTargetDir->onValueChanged.Subscribe(this, &UITowerSelect::TargetDirSliderValueChange);
    object().SetActive(false);
}

void UITowerSelect::OnFrame() {
    // The tower can go while the panel is open, without a press on the panel.
    if (showing && !HasTower()) Deselect();
}

bool UITowerSelect::HasTower() const {
    const auto& standing = TowerManager::GetActiveTowerList();
    // Being set is not enough: the tower must also still be in the active list. The test of
    // `showing` is what stops input during the fade-out.
    return showing && sTower && std::ranges::find(standing, sTower) != standing.end();
}

void UITowerSelect::Show(UnitTower* tower, bool) {
    if (!instance) return;
    instance->sTower = tower;
    instance->SetTouchSelection(-1, false);
    UITooltip::Hide();
    // Must be set before UpdateDisplay, which does nothing while HasTower is false.
    const bool wasOpen = std::exchange(instance->showing, true);
    instance->UpdateDisplay();
    instance->KeepClearOfTower();
    // `wasOpen` stands in for `instant`: going from one tower to another while the panel is open
    // skips the fade.
    instance->_Show(wasOpen, fadeSeconds);
    // Comes last, so that UpdateDisplay in this call can't undo what a listener changes on the
    // panel.
    OnShowUpgradeWindow(tower);
}

void UITowerSelect::Hide(bool instant) {
    UITooltip::Hide();
    if (!instance) return;
    // A panel that is fading out already must not flash up again.
    if (std::exchange(instance->showing, false) || instant) instance->_Hide(instant, fadeSeconds);
    // Raised even if the panel was closed already, so listeners must cope with repeats.
    OnHideUpgradeWindow(instance->sTower);
}

void UITowerSelect::Deselect() {
    SelectControl::ClearUnit();
    Hide(false);
}

void UITowerSelect::KeepClearOfTower() {
    if (!card || !sTower) return;
    // The card's x position doubles as its margin. With a margin of 20 and a width of 300, a tower
    // at x = 350 lies below 20 + 300 + 60 = 380 and would be hidden. On a panel 1920 wide the
    // shift is then 1920 - 300 - 40 = 1580, which leaves the same margin of 20 at the right.
    const float margin = card->anchoredPosition().x, width = card->size().x;
    const bool hides = OverlayPoint(sTower->GetPos()).x < margin + width + towerClearance;
    rectT->SetAnchoredPosition({hides ? rectT->size().x - width - 2 * margin : 0, 0});
}

void UITowerSelect::UpdateDisplay() {
    if (!HasTower()) return;
    lbTowerName->SetText(sTower->unitName);
    lbTowerDesp->SetText(sTower->desp);
    for (int i = 0; i < std::ssize(upgradeButtons); ++i) UpdateUpgradeButton(upgradeButtons[i], i);
    // An object named "Hidden" below the sale button takes it out of this update: neither its text
    // nor its visibility is touched.
    if (!FindBelow(buttonSell.rootObj, "Hidden")) {
        buttonSell.SetText(CoinText(sTower->GetSellValue()));
        buttonSell.SetActive(!sTower->disableSelling);
    }
    UpdateTargetControls();
}

void UITowerSelect::UpdateUpgradeButton(UIButton& button, int idx) {
    // The count is tested first, so ReadyForUpgrade is not asked about an option that does not
    // exist. With two options the third button, index 2, is hidden.
    const bool offered = idx < sTower->GetUpgradeOptionCount() && sTower->ReadyForUpgrade(idx);
    button.SetActive(offered);
    if (!offered) return;
    const UnitTower* replacement = sTower->GetUpgradeType() == 1 ? sTower->GetUpgradeTower(idx) : nullptr;
    button.SetText(CoinText(sTower->GetUpgradeCost(idx)));
    button.SetIcon(replacement ? replacement->icon : nullptr);
    button.ShowAltImage(!replacement);
}

void UITowerSelect::UpdateTargetControls() {
    SetShown(targetModeObj, sTower->IsTurret() && allowTargetModeSwitch);
    buttonTargetMode.SetText(targetModeNames[static_cast<std::size_t>(sTower->targetMode)]);

    // A field of view of 0 or of the full 360 degrees leaves no direction to choose.
    const bool aimed = sTower->IsTurret() && sTower->targetingFov > 0 && sTower->targetingFov < 360;
    SetShown(targetDirObj, aimed && allowTargetDirSwitch);
    if (!aimed) return;
    sliderTargetDir->SetValue(sTower->targetingDir);
    lbTargetDir->SetText(FormatWhole(sTower->targetingDir));
}

void UITowerSelect::SetTouchSelection(int upgradeIdx, bool sale) {
    // -1 together with false means that nothing is selected.
    currentIdx = upgradeIdx;
    selling = sale;
    for (int i = 0; i < std::ssize(upgradeButtons); ++i) upgradeButtons[i].SetHighlighted(i == upgradeIdx);
    buttonSell.SetHighlighted(sale);
}

void UITowerSelect::OnUpgradeButton(SceneObject& butObj) {
    if (!HasTower()) return;
    const int idx = UI::GetItemIndex(&butObj, upgradeButtons);
    // After a tap on button 0, a tap on button 1 is a first tap again and moves the selection;
    // only another tap on 1 upgrades.
    const bool firstTap = UIControl::InTouchMode() && idx != currentIdx;
    // The second tap clears the selection before the cost check, so after a refusal it takes two
    // taps to try again.
    SetTouchSelection(firstTap ? idx : -1, false);
    if (firstTap) return OnHoverUpgradeButton(butObj);

    if (CheckCost(sTower->GetUpgradeCost(idx))) {
        sTower->Upgrade(idx);
        Deselect();
    }
    // Needed for a refused upgrade, where the panel stays open and Deselect has not hidden the
    // tooltip.
    UITooltip::Hide();
}

void UITowerSelect::OnSellButton() {
    if (!HasTower()) return;
    const bool firstTap = UIControl::InTouchMode() && !selling;
    // Selecting the sale drops a selected upgrade, which keeps the two exclusive.
    SetTouchSelection(-1, firstTap);
    if (firstTap) return OnHoverSellButton();

    sTower->Sell();
    Deselect();
}

void UITowerSelect::OnHoverUpgradeButton(SceneObject& butObj) {
    const int idx = UI::GetItemIndex(&butObj, upgradeButtons);
    if (HasTower()) UITooltip::ShowUpgrade(*sTower, idx, Beside(upgradeButtons[idx]));
}

void UITowerSelect::OnExitUpgradeButton(SceneObject&) { UITooltip::Hide(); }

void UITowerSelect::OnHoverSellButton() {
    if (HasTower()) UITooltip::ShowSell(*sTower, Beside(buttonSell));
}

void UITowerSelect::OnTargetModeButton() {
    if (!HasTower()) return;
    // From the last mode, 4, this gives (4 + 1) % 5 = 0, the first one.
    const std::size_t next = (static_cast<std::size_t>(sTower->targetMode) + 1) % targetModeNames.size();
    sTower->targetMode = static_cast<Unit::_TargetMode>(next);
    UpdateTargetControls();
}

void UITowerSelect::TargetDirSliderValueChange(float degrees) {
    if (!HasTower()) return;
    sTower->targetingDir = degrees;
    lbTargetDir->SetText(FormatWhole(degrees));
    SelectControl::RefreshUnit();
}

}  // namespace Garvek
