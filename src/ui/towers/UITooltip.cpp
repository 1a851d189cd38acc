/*
 * Fills one shared panel with a title, an optional description and a row of prices, and places it
 * by one of its corners. The static methods that show something go through Open and then fill the
 * price row; without an instance they do nothing. OnLateFrame then fits the height to the texts
 * and pushes the panel back from the right edge of the screen. Visibility is switched at once
 * through the alpha, not through the fades of the base.
 */
#include "ui/towers/UITooltip.h"

#include <array>

#include "combat/abilities/Ability.h"
#include "combat/abilities/AbilityManager.h"
#include "combat/databases/Ability_DB.h"
#include "combat/units/UnitTower.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Canvas.h"
#include "level/resources/RscManager.h"
#include "level/utilities/UI.h"
#include "ui/items/Prices.h"

namespace Garvek {
namespace {

constexpr float describedMinHeight = 120;
constexpr float priceRowHeight = 43;
constexpr float screenMargin = 10;
// Indexed by Place::pivotCorner: 2, for example, gives {1, 1}, the top right.
const std::array<Vec2, 4> cornerPivots{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

UITooltip::Place UITooltip::Place::AtCorner(const UIObject& item, int itemCorner, int pivotCorner) {
    return {.pos = UI::GetCorner(item.rectT, itemCorner), .pivotCorner = pivotCorner, .offset = {0, 0.25f, 0}};
}

void UITooltip::Describe(Fields<UITooltip>& fields) {
    fields.Add("labelName", &UITooltip::labelName)
        .Required()
        .Add("labelDesp", &UITooltip::labelDesp)
        .Required()
        .Add("rscItemList", &UITooltip::rscItemList)
        .Needs<Rect>();
}

void UITooltip::OnCreate() {
    UIScreen::OnCreate();
    // The pointer has to pass through the panel: if it covered the hovered button, it could end
    // the very hover that opened it.
    SetTakesInput(false);
    instance = this;
}

void UITooltip::OnStart() {
    MakePriceItems(rscItemList, RscManager::GetResourceCount());
    rectName = labelName->GetComponent<Rect>();
    rectDesp = labelDesp->GetComponent<Rect>();
}

void UITooltip::OnLateFrame() {
    // Hide clears only the alpha, so a hidden tooltip may still get here.
    if (canvasGroup->alpha == 0) return;
    // A hidden description keeps its old size and must not count. With a name 30 high and a
    // description 20 high the sum is 30 + 20 + 43 = 93, raised to the minimum of 120; without the
    // description it is 73 and stays so.
    const float texts = rectName->size().y + (labelDesp->object().activeSelf() ? rectDesp->size().y : 0);
    rectT->SetSize({rectT->size().x, std::max(texts + priceRowHeight, minHeight)});
    // Corner 2 is the top right. If it lies at 1950 on a screen 1920 wide, the panel moves 30 to
    // the left.
    const float overhang = rectT->WorldCorner(2).x - static_cast<float>(Screen::Width());
    if (overhang > 0) transform().Translate({-overhang, 0, 0});
}

void UITooltip::Show(const UnitTower& tower) {
    // The margin grows with the canvas: at a scale of 1.5 it is 15 pixels.
    Show(tower, {.pos = Vec3(1, 1, 0) * screenMargin * Canvas::ScaleFactor()});
}

void UITooltip::Show(const UnitTower& tower, const Place& place) {
    if (!instance) return;
    instance->Open(place, tower.unitName, &tower.desp);
    ShowPrice(instance->rscItemList, tower.GetCost(-1));
}

void UITooltip::Show(const Ability& ability, const Place& place) {
    if (!instance) return;
    instance->Open(place, ability.name, &ability.desp);
    // The price is either a list with an amount for each resource or a single number beside the
    // abilities' own icon.
    if (AbilityManager::UseRscManagerForCost())
        ShowPrice(instance->rscItemList, ability.GetCostRsc());
    else
        ShowPrice(instance->rscItemList, Ability_DB::GetRscIcon(), ability.GetCost());
}

void UITooltip::ShowSell(const UnitTower& tower, const Place& place) {
    if (!instance) return;
    instance->Open(place, "Sell " + tower.unitName, nullptr);
    ShowPrice(instance->rscItemList, tower.GetSellValue());
}

void UITooltip::ShowUpgrade(const UnitTower& tower, int uIdx, const Place& place) {
    if (!instance) return;
    // Only upgrade type 1 names a tower that takes this one's place; for other types the title is
    // just "Upgrade".
    const UnitTower* replacement = tower.GetUpgradeType() == 1 ? tower.GetUpgradeTower(uIdx) : nullptr;
    instance->Open(place, replacement ? "Upgrade to " + replacement->unitName : "Upgrade", nullptr);
    ShowPrice(instance->rscItemList, tower.GetUpgradeCost(uIdx));
}

void UITooltip::Hide() {
    if (instance) instance->canvasGroup->alpha = 0;
}

void UITooltip::Open(const Place& place, std::string title, const std::string* description) {
    // An index outside the four corners keeps the pivot of the previous call.
    if (place.pivotCorner >= 0 && place.pivotCorner < std::ssize(cornerPivots))
        rectT->SetPivot(cornerPivots[place.pivotCorner]);
    labelName->SetText(std::move(title));
    labelDesp->object().SetActive(description != nullptr);
    if (description) labelDesp->SetText(*description);
    // The price row alone is 43 high, so -1 amounts to no minimum.
    minHeight = description ? describedMinHeight : -1;
    transform().SetPosition(place.pos + place.offset);
    canvasGroup->alpha = 1;
    object().SetActive(true);
}

}  // namespace Garvek
