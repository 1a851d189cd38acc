/*
 * Formats prices, lays them out on a row of items and checks whether they can be paid.
 * MakePriceItems has to run before ShowPrice, which fills only the items it is given.
 */
#include "ui/items/Prices.h"

#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"

namespace Garvek {

std::string FormatWhole(float value) { return std::to_string(RoundToInt(value)); }

std::string CoinText(std::span<const float> price) { return FormatWhole(price.empty() ? 0 : price.front()); }

void MakePriceItems(std::vector<UIObject>& items, int count) {
    if (items.empty()) return;
    // Items already in the list need Init here; clones get theirs from the UIObject constructor.
    // With one item and a count of 4, three clones follow; a longer list is never cut.
    for (UIObject& item : items) item.Init();
    while (std::ssize(items) < count) items.push_back(UIObject::Clone(*items[0].rootObj));
}

void ShowPrice(std::span<UIObject> items, std::span<const float> price) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].SetActive(true);
        items[i].SetIcon(RscManager::GetRscIcon(static_cast<int>(i)));
        // A price shorter than the row shows 0 on the remaining items.
        items[i].SetText(FormatWhole(i < price.size() ? price[i] : 0));
    }
}

void ShowPrice(std::span<UIObject> items, Asset<Sprite> icon, int amount) {
    if (items.empty()) return;
    items[0].SetIcon(std::move(icon));
    items[0].SetText(std::to_string(amount));
    for (UIObject& item : items.subspan(1)) item.SetActive(false);
}

bool CheckCost(const std::vector<float>& cost) {
    if (RscManager::HasSufficientRsc(cost)) return true;
    GameControl::InvalidAction("Insufficient resources");
    return false;
}

}  // namespace Garvek
