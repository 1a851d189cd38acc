#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class UnitTower;

/// What the player takes into a level.
struct Loadout {
    static constexpr int itemsOfAKind = 5;

    std::vector<std::string> towers{};  ///< template names, such as "Gatling"; when empty, it picks them by itself
    std::size_t slots = 3;
    std::map<std::string, int> items{};  ///< by stock key
    bool buysPerks = false;

    /// On recruit only what everyone has; above, also the slots, items and perks that a player can buy.
    static Loadout For(int difficulty);
    /// The towers that are open to a player who has come as far as that scene.
    static std::vector<UnitTower*> UnlockedAt(const std::string& scene);

    /// Leaves in the store what the selection screens would.
    void Save() const;
};

}  // namespace Garvek
