#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/items/UIObject.h"

namespace Garvek {

/// Without decimals.
std::string FormatWhole(float value);

/// What a button shows of a price: its first entry, the coins.
std::string CoinText(std::span<const float> price);

/// Grows `items`, whose first entry the scene has placed, to `count` items.
void MakePriceItems(std::vector<UIObject>& items, int count);

/// Shows a price in the level's resources.
void ShowPrice(std::span<UIObject> items, std::span<const float> price);

/// Shows a price in a currency of its own, on the first item alone.
void ShowPrice(std::span<UIObject> items, Asset<Sprite> icon, int amount);

/// Whether the player can pay; when not, they are told so.
bool CheckCost(const std::vector<float>& cost);

}  // namespace Garvek
