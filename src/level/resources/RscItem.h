#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

/// One type of resource, such as coins.
struct RscItem {
    std::string name;
    Asset<Sprite> icon;
    bool enableCarry = false;  ///< the balance is carried into the next level

    static void Describe(Fields<RscItem>& fields) {
        fields.Add("name", &RscItem::name).Add("icon", &RscItem::icon).Add("enableCarry", &RscItem::enableCarry);
    }
};

}  // namespace Garvek
