#pragma once

#include <optional>

#include "playtest/Defence.h"

namespace Garvek {

struct ItemUse {
    int abilityIdx = 0;
    Vec3 target{0};
};

/// The support item to use now, if creeps are about to get through: the one that does the most to them.
std::optional<ItemUse> ChooseItem(const Defence& defence);

}  // namespace Garvek
