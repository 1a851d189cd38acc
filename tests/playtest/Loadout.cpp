/*
 * Settles what the player carries into a level and writes it to the store. A difficulty gives the
 * number of slots and the items, a scene gives the unlocked towers, and Save puts the result under
 * the keys of the store, so it has to run before the level is opened.
 */
#include "playtest/Loadout.h"

#include <fmt/ranges.h>

#include "combat/databases/Tower_DB.h"
#include "frontend/selection/TowerSelectController.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/state/SavedKey.h"

namespace Garvek {
namespace {

std::string UnitNameOf(const std::string& name) {
    for (const UnitTower* tower : Tower_DB::GetList())
        if (tower->object().name == name) return tower->unitName;
    throw std::runtime_error("there is no tower " + name);
}

}  // namespace

Loadout Loadout::For(int difficulty) {
    if (difficulty == 0) return {};
    return {.slots = 6,
            .items = {{"nuke", itemsOfAKind},
                      {"skyhawk", itemsOfAKind},
                      {"powerup", itemsOfAKind},
                      {"thunder", itemsOfAKind}},
            .buysPerks = true};
}

std::vector<UnitTower*> Loadout::UnlockedAt(const std::string& scene) {
    // A scene without a level number counts as if all levels were won. For level 4 it is 3 won, so
    // a tower with unlock level 3 is in and one with 4 is not.
    const int level = LevelNameMapping::LevelOf(scene).value_or(0);
    const int levelsWon = level > 0 ? level - 1 : LevelNameMapping::levelCount;
    std::vector<UnitTower*> unlocked;
    const std::map<std::string, int> unlockLevels = TowerSelectController().towersLockedLevel;
    for (UnitTower* tower : Tower_DB::GetList())
        if (unlockLevels.contains(tower->unitName) && unlockLevels.at(tower->unitName) <= levelsWon)
            unlocked.push_back(tower);
    return unlocked;
}

void Loadout::Save() const {
    std::vector<std::string> names;
    // An unknown name throws here, before the first write, so a failed Save leaves the store as it
    // was.
    std::ranges::transform(towers, std::back_inserter(names), UnitNameOf);
    Saved().SetString(SavedKey::selectedTower, fmt::format("{}", fmt::join(names, ";")));
    for (const auto& [key, count] : items) {
        Saved().SetInt(key, count);
        Saved().SetInt(key + "Selected", count);
    }
}

}  // namespace Garvek
