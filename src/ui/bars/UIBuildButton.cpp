/*
 * Clones one button per buildable tower from the scene's template and turns a press on a button
 * into a tower. With drag-and-drop, a press starts a drag of the tower. With point-and-build the
 * bar stays inactive until Show hands it a node; offered() then gives that node's own list, and a
 * press builds there. Buttons and towers are matched by index alone, so the code that fills,
 * prices and places the buttons must walk the same list in the same order.
 */
#include "ui/bars/UIBuildButton.h"

#include "combat/units/UnitTower.h"
#include "level/building/SelectControl.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"
#include "level/utilities/UI.h"
#include "ui/bars/UIAbilityButton.h"
#include "ui/input/UIControl.h"
#include "ui/items/Prices.h"
#include "ui/items/ScreenParts.h"
#include "ui/overlays/OverlayPoint.h"
#include "ui/towers/UITooltip.h"
#include "ui/towers/UITowerSelect.h"

namespace Garvek {
namespace {

constexpr int buttonWidth = 120, buttonGap = 16;
constexpr float ringCutoff = 120, ringSize = 70;

bool UsesRing() { return UIControl::UsePointNBuildMode() && UIControl::UsePieMenuForBuild(); }
// A finger cannot hover, so the first tap stands in for the hover and the second one builds.
bool AsksForTwoTaps() { return UIControl::UsePointNBuildMode() && UIControl::InTouchMode(); }

void StartDrag(UnitTower& tower) {
    UIAbilityButton::ClearSelect();
    // The price is checked before the deselect, so a press that cannot be paid for leaves the
    // selected tower selected.
    if (!CheckCost(tower.GetCost(-1))) return;
    UITowerSelect::Deselect();
    TowerManager::CreateDragNDropTower(&tower);
}

}  // namespace

void UIBuildButton::Describe(Fields<UIBuildButton>& fields) {
    fields.Add("buttonLayoutGroup", &UIBuildButton::buttonLayoutGroup)
        .Required()
        .With<Rect>()
        .Add("buildButtons", &UIBuildButton::buildButtons)
        .Required()  // the first is the template of them all
        .Add("maxRowWidth", &UIBuildButton::maxRowWidth)
        .NeedsThat("a Canvas that it stands below, to take the pointer",
                   [](const UIBuildButton& bar) { return ScreenParts::InACanvas(bar.object()); })
        .MendedAbove();
}

void UIBuildButton::OnCreate() {
    UIScreen::OnCreate();
    instance = this;
}

// A new tower may use up the limit of its kind, so each one makes the bar check again which
// buttons can be pressed.
void UIBuildButton::OnEnable() { onNewTowerE.Subscribe(this, &UIBuildButton::OnNewTower); }
void UIBuildButton::OnDisable() { onNewTowerE.Unsubscribe(this); }

void UIBuildButton::OnStart() {
    buttonTemplate = buildButtons.at(0).rootObj;
    buttonTemplate->SetActive(false);
    // Only clones may stay in the list: button i has to stand for tower i, and the template stands
    // for none.
    buildButtons.clear();
    // Read before the first CentreRow moves the row. Every later shift is measured from this
    // place, so shifts do not add up.
    rowHome_ = buttonLayoutGroup->GetComponent<Rect>()->anchoredPosition();
    // A layout group places its children itself, which would fight with the places that
    // OnLateFrame gives to a ring.
    buttonLayoutGroup->SetEnabled(!UsesRing());
    FollowBuildableList();
    if (UIControl::UsePointNBuildMode())
        object().SetActive(false);
    else
        canvasGroup->alpha = 1;
}

// A perk may change the list before the bar has started, which then finds the change in the list.
void UIBuildButton::FollowBuildableList() {
    if (!instance || !instance->buttonTemplate) return;
    instance->buildableList = TowerManager::GetBuildableList();
    // Buttons are added but never removed. When the list shrinks, UpdateDisplay hides the surplus,
    // and the buttons serve again if it grows.
    for (auto i = std::ssize(instance->buildButtons); i < std::ssize(instance->buildableList); ++i)
        instance->AddBuildButton(static_cast<int>(i));
    instance->UpdateDisplay();
    instance->UpdateBuildableStatus();
}

void UIBuildButton::AddBuildButton(int idx) {
    SetCallback(buildButtons.emplace_back(UIButton::Clone(*buttonTemplate, "Button" + std::to_string(idx))));
}

void UIBuildButton::SetCallback(UIButton& button) {
    // The callbacks get the button's scene object and look up its index when they run. They hold
    // no reference into buildButtons, whose elements may move when the vector grows.
    const auto press = [this](SceneObject& butObj, int) { OnBuildButton(butObj); };
    // Without hover callbacks here, BuildOnNode itself calls OnHoverBuildButton on the first tap.
    if (AsksForTwoTaps()) return button.SetCallback({}, {}, press, {});
    button.SetCallback([this](SceneObject& butObj) { OnHoverBuildButton(butObj); },
                       [this](SceneObject&) { OnExitBuildButton(); }, press, {});
}

void UIBuildButton::RemoveCallback(UIButton& button) {
    if (!button.itemCallback) return;
    // The button will not hear the pointer leave.
    UITooltip::Hide();
    button.SetCallback({}, {}, {}, {});
    // The member is emptied as the callback is destroyed, so a second call returns at the check
    // above.
    Destroy(std::exchange(button.itemCallback, nullptr).get());
}

void UIBuildButton::UpdateDisplay() {
    const auto& towers = offered();
    for (std::size_t i = 0; i < buildButtons.size(); ++i) {
        // With six buttons and a node that takes three towers, buttons 0 to 2 show and 3 to 5 are
        // hidden.
        buildButtons[i].SetActive(i < towers.size());
        if (i < towers.size()) buildButtons[i].SetIcon(towers[i]->icon);
    }
    UpdatePrices();
    if (!UsesRing()) CentreRow(static_cast<int>(towers.size()));
}

// A perk may change them at any time.
void UIBuildButton::UpdatePrices() {
    const auto& towers = offered();
    // This runs every frame, and either list may be the longer one, so it stops at the shorter.
    for (std::size_t i = 0; i < std::min(towers.size(), buildButtons.size()); ++i)
        buildButtons[i].SetText(CoinText(towers[i]->GetCost(-1)));
}

void UIBuildButton::UpdateBuildableStatus() {
    if (UIControl::UsePointNBuildMode()) return;
    // FollowBuildableList has made at least one button for each tower of this list, so the index
    // is in range.
    for (std::size_t i = 0; i < buildableList.size(); ++i) {
        const UnitTower& tower = *buildableList[i];
        buildButtons[i].SetInteractable(TowerManager::CheckTowerCounterLimit(tower.prefabID, tower.limitInScene));
    }
}

// The scene places the row so that a single button stands in the middle.
void UIBuildButton::CentreRow(int count) {
    // Five buttons give 136 * 4 = 544 beyond the first and a row of 664. With a maxRowWidth of 332
    // the scale is 0.5, and the row moves left by 544 / 2 * 0.5 = 136. An empty row counts as one
    // button.
    const int beyondFirst = (buttonWidth + buttonGap) * std::max(count - 1, 0);
    const float scale = std::min(1.f, maxRowWidth / static_cast<float>(buttonWidth + beyondFirst));
    buttonLayoutGroup->transform().SetLocalScale(Vec3(scale));
    buttonLayoutGroup->GetComponent<Rect>()->SetAnchoredPosition(rowHome_ - Vec2(beyondFirst / 2, 0) * scale);
}

void UIBuildButton::OnLateFrame() {
    if (!sInfo || !UsesRing()) return;
    const int count = static_cast<int>(offered().size());
    // Worked out again each frame, so the ring stays with its node when the camera moves.
    const auto places = GetPieMenuPos(count, OverlayPoint(sInfo->GetPos() + upAxis), ringCutoff, ringSize);
    for (int i = 0; i < count; ++i) buildButtons[i].rootObj->transform().SetPosition(places[i] / UI::GetScaleFactor());
}

std::vector<Vec3> UIBuildButton::GetPieMenuPos(int count, Vec3 centre, float cutoff, float size) {
    const float scale = UI::GetScaleFactor();
    if (count == 1) return {centre + scale * Vec3(0, size, 0)};
    // The first button goes to the right and the second to the left. A count of 0 also ends here
    // and gets two places, which OnLateFrame does not read because it loops by count.
    if (count <= 2) return {centre + scale * Vec3(size, 10, 0), centre + scale * Vec3(-size, 10, 0)};

    // An open arc has a button at both ends and so one gap fewer than buttons; a full circle has
    // as many gaps as buttons. Four buttons with a cutoff of 120 are 240 / 3 = 80 degrees apart,
    // at 60, 140, 220 and 300 degrees from straight down.
    const float step = (360 - cutoff) / static_cast<float>(cutoff > 0 ? count - 1 : count);
    // The radius grows with the count so that the buttons keep apart: four of size 70 stand 0.35 *
    // 4 * 70 = 98 from the centre.
    const Vec3 straightDown{0, -static_cast<float>(count) * 0.35f * size, 0};
    std::vector<Vec3> places;
    // The loop ends by count and not by angle, so rounding in the sum cannot drop the last button.
    for (float angle = cutoff / 2; std::ssize(places) < count; angle += step)
        places.push_back(centre + AngleAxis(angle, forwardAxis) * straightDown);
    return places;
}

void UIBuildButton::Show(const SelectInfo& info, bool) {
    if (!instance) return;
    // ValidForInteraction wants a strictly later time than this, so a press handled at the very
    // moment of opening builds nothing.
    instance->showTime = Time::PreciseNow();
    instance->sInfo = info;
    instance->UpdateDisplay();
    instance->_Show();
}

void UIBuildButton::Hide(bool) {
    if (!IsActive()) return;
    instance->ClearTouchModeSelect();
    // Called even when no tap was pending, since a mere hover also leaves a tooltip and a sample
    // tower behind.
    instance->OnExitBuildButton();
    instance->_Hide(true, fadeSeconds);
}

void UIBuildButton::OnHoverBuildButton(SceneObject& butObj) {
    isOnHoverBuildButton = true;
    const int idx = UI::GetItemIndex(&butObj, buildButtons);
    const UnitTower& tower = *offered()[idx];
    if (UsesRing())
        UITooltip::Show(tower);
    else
        UITooltip::Show(tower, UITooltip::Place::AtCorner(buildButtons[idx], 1, 0));
    if (sInfo) TowerManager::ShowSampleTower(tower.prefabID, *sInfo);
}

void UIBuildButton::OnExitBuildButton() {
    UITooltip::Hide();
    if (UIControl::UsePointNBuildMode()) TowerManager::HideSampleTower();
}

void UIBuildButton::OnBuildButton(SceneObject& butObj) {
    if (!isOnHoverBuildButton) OnHoverBuildButton(butObj);
    const int idx = UI::GetItemIndex(&butObj, buildButtons);
    if (!ValidForInteraction() || !buildButtons[idx].IsInteractable()) return;
    if (UIControl::UsePointNBuildMode())
        BuildOnNode(butObj, idx);
    else
        StartDrag(*buildableList[idx]);
}

void UIBuildButton::BuildOnNode(SceneObject& butObj, int idx) {
    // Must be read before ClearTouchModeSelect sets the index back to -1. Tapping button 2 and
    // then 3 only moves the highlight to 3; tapping 3 again builds.
    const bool firstTap = AsksForTwoTaps() && touchModeButtonIdx != idx;
    ClearTouchModeSelect();
    if (firstTap) {
        touchModeButtonIdx = idx;
        buildButtons[idx].SetHighlighted(true);
        return OnHoverBuildButton(butObj);
    }
    UnitTower* tower = offered()[idx];
    // The pending tap is already cleared here, so after a tower that cannot be paid for, the next
    // touch counts as a first tap again.
    if (!CheckCost(tower->GetCost(-1))) return;
    TowerManager::BuildTower(tower, sInfo->platform, sInfo->nodeID, true, true);
    SelectControl::ClearNode();
    Hide(false);
}

void UIBuildButton::ClearTouchModeSelect() {
    if (touchModeButtonIdx < 0) return;
    // The index goes back to -1, which means that no button waits for its second tap.
    buildButtons[std::exchange(touchModeButtonIdx, -1)].SetHighlighted(false);
    OnExitBuildButton();
}

}  // namespace Garvek
